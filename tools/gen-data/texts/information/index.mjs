// The tree of the information structure "Information": each entry is a topic's node text, or
// [text, [children]]. The texts of the topics are in the area files beside this one.
import program from './program.mjs';
import dokument from './dokument.mjs';
import bokse from './bokse.mjs';
import design from './design.mjs';
import strukturer from './strukturer.mjs';

export const STRUKTUR = 'Information';

export const emner = [...program, ...dokument, ...bokse, ...design, ...strukturer];

export default [
  'Dererez',
  [
    'Programmets genvejstaster',
    ['Hovedfunktioner', ['Hovedpanelet', 'Fontpanel', 'Html panelet', ['Webpanelet', ['Grupper', 'Indfør element', 'Rediger element', 'Administrer grupper']], 'Projektbogen']],
    [
      'Dokumentvinduet',
      ['Html-bogen', 'Html redskabslinjen', 'Kode redskabslinjen', 'Bokslinjen', 'Strukturpanelet', 'Html', 'Asp', 'Inc', 'Asa', 'Css', 'Js', 'Vbs', 'Wsf', 'Bat', 'Rtf'],
    ],
    [
      'Bokse',
      [
        ['Egenskabsboksen', ['Vis elementer']],
        'Filboksen',
        'Filtypeboksen',
        'Dokumenttypeboksen',
        'Findboksen',
        'Kontrolboksen',
        'Scriptboksen',
        'Omskriver tekstfiler til Html',
        'Css boksen',
        'CSS gruppeboksen',
        ['Layout', ['Css egenskaber', 'Flex spalter', 'Flex spalter med bredde']],
        'Tekstboksen',
        'Tegnkoder',
        'Skema',
        'Liste',
        'Links',
        'Medie boksen',
        'Ikonbokse',
        'Ikonboksen',
        'Musik og film',
        'Ordbogen',
        'Bogmærker',
        'WMI boksen',
        'Window applets',
        'Kommandoboksen',
      ],
    ],
    ['Strukturer', ['Informationsboksen', ['Strukturkonstruktøren', ['Ny struktur', 'Flyt struktur', 'Informationsstruktur', 'Objektstruktur']]]],
  ],
];
