// The categories of the examples structure, in the order they are shown.
import layout from './layout.mjs';
import formularer from './formularer.mjs';
import tabeller from './tabeller.mjs';
import medier from './medier.mjs';
import effekter from './effekter.mjs';
import javascript from './javascript.mjs';
import vbscript from './vbscript.mjs';

export const forside = {
  titel: 'Eksempler',
  tekst:
    'Her er færdige eksempler, som viser, hvordan man bygger almindelige dele af en hjemmeside: sidelayout med flex og grid, formularer, tabeller, billeder og lyd, effekter med CSS og små programmer i JavaScript og VBScript.\n\n' +
    'Hvert eksempel vises i funktion øverst på sin side, og under det står hele kildekoden. Dobbeltklik på koden for at markere den, så den kan kopieres ind i et dokument og ændres.',
};

export default [
  { navn: 'Sidelayout', slug: 'kategori-sidelayout', tekst: 'Layout af hele sider og dele af sider med flexbokse (flex) og gitre (grid).', eksempler: layout },
  { navn: 'Formularer', slug: 'kategori-formularer', tekst: 'Formularer med felter, valg og kontrol af det, brugeren skriver.', eksempler: formularer },
  { navn: 'Tabeller', slug: 'kategori-tabeller', tekst: 'Tabeller med overskrifter, striber, sammenlagte celler og sortering.', eksempler: tabeller },
  { navn: 'Billeder og lyd', slug: 'kategori-medier', tekst: 'Billeder, tegninger, lyd og tegning med canvas.', eksempler: medier },
  { navn: 'CSS effekter', slug: 'kategori-effekter', tekst: 'Overgange, animationer, skygger, forløb, filtre og andre effekter lavet med CSS alene.', eksempler: effekter },
  { navn: 'JavaScript', slug: 'kategori-javascript', tekst: 'Små programmer i JavaScript, der reagerer på brugeren og ændrer siden.', eksempler: javascript },
  {
    navn: 'VBScript',
    slug: 'kategori-vbscript',
    tekst:
      'Små programmer i VBScript. VBScript køres af Windows Script Host (wscript eller cscript) og ikke af browseren, så eksemplerne vises her med kildekode og det resultat, programmet giver.',
    eksempler: vbscript,
  },
];
