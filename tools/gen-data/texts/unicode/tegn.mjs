// The character code box's categories: which characters each file holds and our Danish
// description of each. Ranges are expanded by the generator with the description function.
const greek = [
  'alfa', 'beta', 'gamma', 'delta', 'epsilon', 'zeta', 'eta', 'theta', 'iota', 'kappa', 'lambda', 'my', 'ny', 'xi',
  'omikron', 'pi', 'rho', null, 'sigma', 'tau', 'ypsilon', 'phi', 'chi', 'psi', 'omega',
];
const range = (from, to, describe) => {
  const out = [];
  for (let c = from; c <= to; c++) {
    const d = describe(c - from, c);
    if (d !== null) out.push([c, d]);
  }
  return out;
};
const letter = (i) => String.fromCharCode(0x41 + i);
const roman = ['1', '2', '3', '4', '5', '6', '7', '8', '9', '10', '11', '12', '50', '100', '500', '1000'];
const digitsUp = ['0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'plus', 'minus', 'lighedstegn', 'venstre parentes', 'højre parentes'];

export default {
  'blandet.txt': [
    [0xa9, 'ophavsret'], [0xae, 'registreret varemærke'], [0x2122, 'varemærke'], [0xa7, 'paragraf'],
    [0xb6, 'afsnitstegn'], [0x2020, 'kors'], [0x2021, 'dobbeltkors'], [0x2022, 'punkt'], [0x2026, 'udeladelsesprikker'],
    [0xb7, 'midterprik'], [0x2030, 'promille'], [0xb0, 'grad'], [0x20ac, 'euro'], [0xa3, 'pund'], [0xa5, 'yen'],
    [0xa2, 'cent'], [0xa4, 'valutategn'], [0xab, 'venstre vinkelcitationstegn'], [0xbb, 'højre vinkelcitationstegn'],
    [0x2039, 'enkelt venstre vinkelcitationstegn'], [0x203a, 'enkelt højre vinkelcitationstegn'],
    [0x201e, 'dansk begyndelsescitationstegn'], [0x201c, 'venstre anførselstegn'], [0x201d, 'højre anførselstegn'],
    [0x2018, 'venstre apostrof'], [0x2019, 'højre apostrof'], [0x2013, 'tankestreg'], [0x2014, 'lang tankestreg'],
    [0xa1, 'omvendt udråbstegn'], [0xbf, 'omvendt spørgsmålstegn'], [0xa6, 'brudt lodret streg'], [0xa8, 'trema'],
    [0xaf, 'streg over'], [0xb4, 'accent aigu'], [0xb8, 'cedille'], [0xaa, 'hunkøns ordenstal'],
    [0xba, 'hankøns ordenstal'], [0x2190, 'pil til venstre'], [0x2191, 'pil op'], [0x2192, 'pil til højre'],
    [0x2193, 'pil ned'], [0x2194, 'pil til venstre og højre'], [0x21d0, 'dobbeltpil til venstre'],
    [0x21d2, 'dobbeltpil til højre'], [0x21d4, 'dobbeltpil til venstre og højre'], [0x2713, 'flueben'],
    [0x2717, 'kryds'], [0x2605, 'sort stjerne'], [0x2606, 'hvid stjerne'], [0x260e, 'telefon'], [0x263a, 'smiley'],
    [0x266a, 'node'], [0x266b, 'to noder'], [0x25ca, 'rombe'], [0x25a0, 'sort firkant'], [0x25a1, 'hvid firkant'],
    [0x25b2, 'sort trekant op'], [0x25bc, 'sort trekant ned'], [0x25cf, 'sort cirkel'], [0x25cb, 'hvid cirkel'],
    [0x2642, 'hankøn'], [0x2640, 'hunkøn'], [0x2600, 'sol'], [0x2601, 'sky'], [0x2602, 'paraply'], [0x2744, 'snefnug'],
  ],
  'tal.txt': [
    [0x24ea, 'tallet 0 i cirkel'],
    ...range(0x2460, 0x2473, (i) => `tallet ${i + 1} i cirkel`),
    ...range(0x2776, 0x277f, (i) => `tallet ${i + 1} i sort cirkel`),
    ...range(0x2474, 0x2487, (i) => `tallet ${i + 1} i parentes`),
  ],
  'bogstaver.txt': [
    ...range(0x24b6, 0x24cf, (i) => `stort ${letter(i)} i cirkel`),
    ...range(0x24d0, 0x24e9, (i) => `lille ${letter(i).toLowerCase()} i cirkel`),
  ],
  'det græske alfabet.txt': [
    ...range(0x391, 0x3a9, (i) => (greek[i] ? `stort græsk ${greek[i]}` : null)),
    ...range(0x3b1, 0x3c9, (i) => (i === 17 ? 'lille græsk slut-sigma' : `lille græsk ${greek[i]}`)),
    [0x3d1, 'græsk theta-symbol'], [0x3d2, 'græsk ypsilon med krog'], [0x3d6, 'græsk pi-symbol'],
  ],
  'romertal.txt': [
    ...range(0x2160, 0x216f, (i) => `romertal ${roman[i]}`),
    ...range(0x2170, 0x217f, (i) => `lille romertal ${roman[i]}`),
  ],
  'brøker og script.txt': [
    [0xbd, 'en halv'], [0x2153, 'en tredjedel'], [0x2154, 'to tredjedele'], [0xbc, 'en fjerdedel'],
    [0xbe, 'tre fjerdedele'], [0x2155, 'en femtedel'], [0x2156, 'to femtedele'], [0x2157, 'tre femtedele'],
    [0x2158, 'fire femtedele'], [0x2159, 'en sjettedel'], [0x215a, 'fem sjettedele'], [0x2150, 'en syvendedel'],
    [0x215b, 'en ottendedel'], [0x215c, 'tre ottendedele'], [0x215d, 'fem ottendedele'], [0x215e, 'syv ottendedele'],
    [0x2151, 'en niendedel'], [0x2152, 'en tiendedel'], [0x2044, 'brøkstreg'],
    [0x2070, 'hævet 0'], [0xb9, 'hævet 1'], [0xb2, 'hævet 2'], [0xb3, 'hævet 3'],
    ...range(0x2074, 0x207e, (i) => `hævet ${digitsUp[i + 4]}`),
    [0x207f, 'hævet n'],
    ...range(0x2080, 0x208e, (i) => `sænket ${digitsUp[i]}`),
  ],
  'matematik.txt': [
    [0xb1, 'plus minus'], [0xd7, 'gange'], [0xf7, 'division'], [0x2212, 'minus'], [0x2219, 'gangeprik'],
    [0x221a, 'kvadratrod'], [0x221b, 'kubikrod'], [0x221e, 'uendelig'], [0x2248, 'cirka lig med'],
    [0x2260, 'forskellig fra'], [0x2261, 'identisk med'], [0x2264, 'mindre end eller lig med'],
    [0x2265, 'større end eller lig med'], [0x226a, 'meget mindre end'], [0x226b, 'meget større end'],
    [0x2211, 'sum'], [0x220f, 'produkt'], [0x222b, 'integral'], [0x2202, 'partiel afledt'], [0x2207, 'nabla'],
    [0x2206, 'tilvækst'], [0x2208, 'element i'], [0x2209, 'ikke element i'], [0x220b, 'indeholder som element'],
    [0x2229, 'fællesmængde'], [0x222a, 'foreningsmængde'], [0x2282, 'delmængde af'], [0x2283, 'overmængde af'],
    [0x2286, 'delmængde af eller lig med'], [0x2287, 'overmængde af eller lig med'], [0x2205, 'tom mængde'],
    [0x2200, 'for alle'], [0x2203, 'der findes'], [0xac, 'ikke'], [0x2227, 'og'], [0x2228, 'eller'],
    [0x2220, 'vinkel'], [0x22a5, 'vinkelret på'], [0x221d, 'proportional med'], [0x2234, 'derfor'],
    [0x223c, 'tilde-operator'], [0x2245, 'kongruent med'], [0x2295, 'plus i cirkel'], [0x2297, 'gange i cirkel'],
    [0x2032, 'prim'], [0x2033, 'dobbeltprim'], [0xb5, 'mikro'], [0x2030, 'promille'], [0x2105, 'c/o'],
    [0x2116, 'nummertegn'], [0x2103, 'grader celsius'], [0x2109, 'grader fahrenheit'], [0x2126, 'ohm'],
    [0x2113, 'liter'], [0x212b, 'ångström'],
  ],
  'skak og kort.txt': [
    [0x2654, 'hvid konge'], [0x2655, 'hvid dronning'], [0x2656, 'hvidt tårn'], [0x2657, 'hvid løber'],
    [0x2658, 'hvid springer'], [0x2659, 'hvid bonde'], [0x265a, 'sort konge'], [0x265b, 'sort dronning'],
    [0x265c, 'sort tårn'], [0x265d, 'sort løber'], [0x265e, 'sort springer'], [0x265f, 'sort bonde'],
    [0x2660, 'spar'], [0x2663, 'klør'], [0x2665, 'hjerter'], [0x2666, 'ruder'], [0x2664, 'hvid spar'],
    [0x2667, 'hvid klør'], [0x2661, 'hvid hjerter'], [0x2662, 'hvid ruder'], [0x2680, 'terning 1'],
    [0x2681, 'terning 2'], [0x2682, 'terning 3'], [0x2683, 'terning 4'], [0x2684, 'terning 5'], [0x2685, 'terning 6'],
  ],
};
