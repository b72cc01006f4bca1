#pragma once

#include "core/css/DesignBox.h"
#include "ui/css/CssBoxBase.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;

// "Design": a CSS class rule for a column box and rows of flex columns, with or without widths.
class Tdesignform : public QWidget {
    Q_OBJECT
public:
    Tdesignform(const CssBoxContext& ctx, QWidget* parent = nullptr);

    DesignBox& box() { return m_box; }
    void udskrivCss();
    void udskrivFlex();
    void udskrivFlexBredde();

    // design.txt: read at creation, written at shutdown.
    void readSettings(const QString& path);
    void saveSettings(const QString& path);

    QLineEdit* egentligBredde() const { return m_egentlig; }

private:
    void toFields();
    void fromFields();
    void write(const QStringList& lines, const QString& message, bool lastWithoutBreak);

    CssBoxContext m_ctx;
    DesignBox m_box;
    bool m_loading = false;
    QLineEdit *m_bg, *m_text, *m_radius, *m_width, *m_borderColour, *m_lodret, *m_vandret, *m_shadowColour;
    QLineEdit *m_margin, *m_padding, *m_name, *m_flexContainer, *m_flexColumn, *m_flexColumns, *m_flexRows;
    QLineEdit *m_widthClass, *m_rowWidth, *m_height, *m_widthColumns, *m_widthRows, *m_egentlig;
    QCheckBox *m_tilpas, *m_fordel, *m_baggrund, *m_tekst, *m_ramme, *m_skygge, *m_style, *m_min, *m_max;
    QComboBox *m_borderStyle, *m_display;
};
