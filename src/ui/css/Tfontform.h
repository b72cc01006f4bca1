#pragma once

#include "core/css/FontBox.h"
#include "ui/css/CssBoxBase.h"

#include <QWidget>

#include <memory>

class InfoPageView;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QSplitter;
class QTemporaryDir;
class TFontSizeComboBox;
class PaletteButton;

// "Tekstboksen": wraps a text in an element with an inline style for font, size, colour, weight
// and slant, chosen while the text is previewed in that font.
class Tfontform : public QWidget {
    Q_OBJECT
public:
    Tfontform(const CssBoxContext& ctx, const QStringList& fonts, QWidget* parent = nullptr);
    ~Tfontform() override;

    FontBox& box() { return m_box; }
    void udskriv();
    void readSettings(const QString& path);
    void saveSettings(const QString& path);

    QLineEdit* colourField() const { return m_colour; }
    QPlainTextEdit* previewText() const { return m_text; }
    // The element the box would write, as shown in the page preview (created on first use).
    InfoPageView* pageView() const { return m_view; }
    QString pageFile() const;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

signals:
    void closed();

private:
    void chooseFont(const QString& family);
    void fromFields();
    void updatePreview();

    CssBoxContext m_ctx;
    FontBox m_box;
    bool m_loading = false;
    bool m_placed = false;
    QListWidget* m_fonts = nullptr;
    TFontSizeComboBox* m_size = nullptr;
    QLineEdit* m_colour = nullptr;
    PaletteButton* m_palette = nullptr;
    QCheckBox *m_bold, *m_italic, *m_style, *m_family, *m_sizeOn, *m_colourOn;
    QComboBox* m_kode = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QSplitter* m_split = nullptr;
    InfoPageView* m_view = nullptr;
    std::unique_ptr<QTemporaryDir> m_pageDir;
};
