// Types written for people: the reference pages say "en streng", "et tal", "et array af
// elementer" where the fact packages say `string`, `unsigned long` or `sequence<Element>`.
// Reads both the TypeScript declaration text of the ECMAScript built-ins and the Web IDL text
// that the JavaScript generator builds from @webref/idl.
//
//   readableType('T[] | undefined')          -> 'et array af værdier eller undefined'
//   readableType('sequence<DOMString>?')     -> 'et array af strenge eller null'
//
// lookup(name) may tell what an IDL name is: { kind: 'enum', values } | { kind: 'dictionary' } |
// { kind: 'callback' } | { kind: 'typedef', type } | { kind: 'interface' } | null.

const STRING = ['en streng', 'strenge'];
const NUMBER = ['et tal', 'tal'];
const VALUE = ['en værdi', 'værdier'];
const FUNCTION = ['en funktion', 'funktioner'];
const ITERATOR = ['en iterator', 'iteratorer'];
const OPTIONS = ['et objekt med indstillinger', 'objekter med indstillinger'];

const NAMED = new Map(
  Object.entries({
    string: STRING,
    DOMString: STRING,
    USVString: STRING,
    ByteString: STRING,
    CSSOMString: STRING,
    String: STRING,
    number: NUMBER,
    Number: NUMBER,
    short: NUMBER,
    long: NUMBER,
    'long long': NUMBER,
    'unsigned short': NUMBER,
    'unsigned long': NUMBER,
    'unsigned long long': NUMBER,
    float: NUMBER,
    'unrestricted float': NUMBER,
    double: NUMBER,
    'unrestricted double': NUMBER,
    octet: NUMBER,
    byte: NUMBER,
    DOMHighResTimeStamp: ['et tidspunkt i millisekunder', 'tidspunkter i millisekunder'],
    EpochTimeStamp: ['et tidspunkt i millisekunder', 'tidspunkter i millisekunder'],
    bigint: ['et BigInt-tal', 'BigInt-tal'],
    boolean: ['true eller false', 'sandhedsværdier'],
    Boolean: ['true eller false', 'sandhedsværdier'],
    undefined: ['intet (undefined)', 'undefined'],
    void: ['intet (undefined)', 'undefined'],
    null: ['null', 'null'],
    any: VALUE,
    unknown: VALUE,
    object: ['et objekt', 'objekter'],
    Object: ['et objekt', 'objekter'],
    this: ['det samme objekt', 'samme objekter'],
    symbol: ['et symbol', 'symboler'],
    Symbol: ['et symbol', 'symboler'],
    PropertyKey: ['et egenskabsnavn (streng, tal eller symbol)', 'egenskabsnavne'],
    PropertyDescriptor: ['en beskrivelse af en egenskab', 'beskrivelser af egenskaber'],
    PropertyDescriptorMap: ['et objekt med beskrivelser af egenskaber', 'objekter med beskrivelser af egenskaber'],
    function: FUNCTION,
    Function: FUNCTION,
    CallableFunction: FUNCTION,
    NewableFunction: FUNCTION,
    EventListener: FUNCTION,
    TimerHandler: ['en funktion (eller en streng med kode)', 'funktioner'],
    VoidFunction: FUNCTION,
    iterator: ITERATOR,
    RegExp: ['et regulært udtryk', 'regulære udtryk'],
    RegExpMatchArray: ['et array med fundet og dets grupper', 'arrays med fund'],
    RegExpExecArray: ['et array med fundet og dets grupper', 'arrays med fund'],
    Date: ['en dato (Date)', 'datoer'],
    Error: ['en fejl (Error)', 'fejl'],
    Element: ['et element', 'elementer'],
    HTMLElement: ['et element', 'elementer'],
    Node: ['en node', 'noder'],
    Text: ['en tekstnode', 'tekstnoder'],
    Attr: ['en attribut (Attr)', 'attributter'],
    Document: ['et dokument (Document)', 'dokumenter'],
    Window: ['et vindue (Window)', 'vinduer'],
    WindowProxy: ['et vindue (Window)', 'vinduer'],
    Event: ['en event (Event)', 'events'],
    ArrayBuffer: ['en buffer af bytes (ArrayBuffer)', 'buffere af bytes'],
    Blob: ['en fil eller klump af data (Blob)', 'filer eller klumper af data'],
    File: ['en fil (File)', 'filer'],
    // Trusted Types wrap a string; for a page author the value is a string.
    TrustedHTML: STRING,
    TrustedScript: STRING,
    TrustedScriptURL: STRING,
    DOMStringList: ['en liste af strenge', 'lister af strenge'],
    DOMStringMap: ['et objekt med strenge (data-attributterne)', 'objekter med strenge'],
    DOMTokenList: ['en liste af ord (DOMTokenList)', 'lister af ord'],
    HTMLCollection: ['en samling af elementer (HTMLCollection)', 'samlinger af elementer'],
    NodeList: ['en liste af noder (NodeList)', 'lister af noder'],
    NamedNodeMap: ['en samling af attributter (NamedNodeMap)', 'samlinger af attributter'],
    TemplateStringsArray: ['strengene fra en skabelonstreng', 'strenge fra skabelonstrenge'],
  }),
);

const ITERATORS = new Set([
  'Iterator', 'IterableIterator', 'IteratorObject', 'ArrayIterator', 'MapIterator', 'SetIterator',
  'StringIterator', 'RegExpStringIterator', 'Generator', 'AsyncIterableIterator', 'BuiltinIterator',
]);
const ARRAYS = new Set(['Array', 'ReadonlyArray', 'sequence', 'FrozenArray', 'ObservableArray', 'FlatArray']);

// Splits s at top-level occurrences of sep (outside (), <>, [], {} and quotes).
function splitTop(s, sep) {
  const parts = [];
  let depth = 0;
  let quote = '';
  let start = 0;
  for (let i = 0; i < s.length; i++) {
    const c = s[i];
    if (quote) {
      if (c === quote) quote = '';
      continue;
    }
    if (c === '"' || c === "'") quote = c;
    else if ('(<[{'.includes(c)) depth++;
    else if (')>]}'.includes(c)) {
      // '=>' is no closing bracket.
      if (!(c === '>' && s[i - 1] === '=')) depth--;
    } else if (depth === 0 && s.startsWith(sep, i)) {
      parts.push(s.slice(start, i));
      start = i + sep.length;
      i += sep.length - 1;
    }
  }
  parts.push(s.slice(start));
  return parts.map((p) => p.trim());
}

// True when the brackets at both ends of s belong together.
function wrapped(s, open, close) {
  if (!s.startsWith(open) || !s.endsWith(close)) return false;
  let depth = 0;
  for (let i = 0; i < s.length; i++) {
    if (s[i] === open) depth++;
    else if (s[i] === close && !(close === '>' && s[i - 1] === '=')) {
      depth--;
      if (depth === 0 && i < s.length - 1) return false;
    }
  }
  return true;
}

function joinAlternatives(list) {
  const uniq = [...new Set(list)];
  if (uniq.length === 1) return uniq[0];
  return `${uniq.slice(0, -1).join(', ')} eller ${uniq[uniq.length - 1]}`;
}

function phrase(t, lookup, seen) {
  let s = t.trim().replace(/\s+/g, ' ');
  if (s === '') return VALUE;
  s = s.replace(/^readonly /, '');
  // "(A or B)" from IDL, "(A | B)" from TypeScript; a function type has its arrow outside.
  if (wrapped(s, '(', ')')) return phrase(s.slice(1, -1), lookup, seen);
  if (splitTop(s, '=>').length > 1) return FUNCTION;
  // A type predicate ("value is S", "this is S[]") answers true or false.
  if (/^[A-Za-z_]\w* is /.test(s)) return NAMED.get('boolean');
  const alts = splitTop(s, '|').length > 1 ? splitTop(s, '|') : splitTop(s, ' or ');
  if (alts.length > 1) {
    if (alts.every((a) => /^"[^"]*"$/.test(a))) return [`en af strengene ${joinAlternatives(alts)}`, `strengene ${joinAlternatives(alts)}`];
    // "eller undefined" reads better than "eller intet (undefined)" inside a choice.
    const ps = alts.map((a) => (a === 'undefined' || a === 'void' ? ['undefined', 'undefined'] : phrase(a, lookup, seen)));
    return [joinAlternatives(ps.map((p) => p[0])), joinAlternatives(ps.map((p) => p[1]))];
  }
  if (/^"[^"]*"$/.test(s)) return [`strengen ${s}`, `strengen ${s}`];
  if (/^-?(0x[0-9a-f]+|\d+(\.\d+)?)$/i.test(s)) return [`tallet ${s}`, `tallet ${s}`];
  if (s.endsWith('?')) {
    const p = phrase(s.slice(0, -1), lookup, seen);
    return [`${p[0]} eller null`, `${p[1]} eller null`];
  }
  if (s.endsWith('[]')) {
    if (s.startsWith('FlatArray<')) return ['et array af værdier', 'arrays af værdier'];
    const inner = phrase(s.slice(0, -2), lookup, seen);
    return [`et array af ${inner[1]}`, `arrays af ${inner[1]}`];
  }
  if (s.startsWith('{')) return ['et objekt', 'objekter'];
  if (s.startsWith('[')) return ['et array', 'arrays'];
  if (/^typeof /.test(s)) return VALUE;
  if (/^keyof /.test(s)) return ['et egenskabsnavn', 'egenskabsnavne'];
  const g = /^([\w.]+)\s*<(.*)>$/.exec(s);
  if (g) {
    const [, name, args] = g;
    const first = splitTop(args, ',')[0];
    if (ARRAYS.has(name)) {
      const inner = name === 'FlatArray' ? VALUE : phrase(first, lookup, seen);
      return [`et array af ${inner[1]}`, `arrays af ${inner[1]}`];
    }
    if (name === 'ArrayLike') {
      const inner = phrase(first, lookup, seen);
      return [`et array eller en lignende samling af ${inner[1]}`, `arrays af ${inner[1]}`];
    }
    if (ITERATORS.has(name)) return ITERATOR;
    if (name === 'Iterable' || name === 'AsyncIterable') {
      const inner = phrase(first, lookup, seen);
      return [`noget, der kan gennemløbes, med ${inner[1]}`, `samlinger af ${inner[1]}`];
    }
    if (name === 'Promise' || name === 'PromiseLike') {
      const inner = phrase(first, lookup, seen);
      if (inner === NAMED.get('undefined')) return ['et Promise uden værdi', 'Promises uden værdi'];
      return [`et Promise med ${inner[0]}`, `Promises med ${inner[1]}`];
    }
    if (name === 'record' || name === 'Record') return ['et objekt', 'objekter'];
    if (name === 'Map' || name === 'ReadonlyMap') return ['et Map', 'Maps'];
    if (name === 'Set' || name === 'ReadonlySet') return ['et Set', 'Sets'];
    if (name === 'Partial' || name === 'Readonly' || name === 'Awaited' || name === 'NonNullable') return phrase(first, lookup, seen);
    if (name === 'Extract' || name === 'Exclude') return phrase(first, lookup, seen);
    return phrase(name, lookup, seen);
  }
  if (NAMED.has(s)) return NAMED.get(s);
  if (ITERATORS.has(s)) return ITERATOR;
  // A single capital, or a capital word the declaration uses as a stand-in (T, U, This, A, D).
  if (/^[A-Z]$|^This$/.test(s)) return VALUE;
  if (/Options$|Init$|InitDict$|^ShareData$/.test(s) && !lookup?.(s)) return OPTIONS;
  const known = lookup?.(s);
  if (known && !seen.has(s)) {
    seen.add(s);
    if (known.kind === 'enum') return [`en af strengene ${joinAlternatives(known.values.map((v) => `"${v}"`))}`, 'strenge'];
    if (known.kind === 'dictionary') return OPTIONS;
    if (known.kind === 'callback' || known.kind === 'callback interface') return FUNCTION;
    if (known.kind === 'typedef') return phrase(known.type, lookup, seen);
  }
  if (/^Intl\./.test(s)) return OPTIONS;
  if (/^HTML\w*Element$/.test(s)) return [`et ${s}-element`, `${s}-elementer`];
  if (/Event$/.test(s)) return [`en event (${s})`, `events (${s})`];
  if (/^[A-Z][\w.]*$/.test(s)) return [`et ${s}-objekt`, `${s}-objekter`];
  return VALUE;
}

// The type as a Danish phrase with its article ("et array af strenge").
export function readableType(t, lookup = null) {
  return phrase(String(t), lookup, new Set())[0];
}

// The type in the plural ("strenge"), for "et array af ...".
export function readableTypePlural(t, lookup = null) {
  return phrase(String(t), lookup, new Set())[1];
}
