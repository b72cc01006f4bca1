// Small drawings used as pictures by the examples (our own SVG files).
export default {
  'landskab.svg': `<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300" viewBox="0 0 400 300">
  <title>Bakker og sol</title>
  <rect width="400" height="300" fill="#9fd3f2"/>
  <circle cx="310" cy="70" r="36" fill="#ffd84a"/>
  <path d="M0 210 Q100 130 200 200 T400 180 V300 H0 Z" fill="#6bb36b"/>
  <path d="M0 250 Q120 190 250 250 T400 240 V300 H0 Z" fill="#3f8f4f"/>
</svg>
`,
  'hav.svg': `<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300" viewBox="0 0 400 300">
  <title>Bølger og sejlbåd</title>
  <rect width="400" height="300" fill="#cfe8f7"/>
  <rect y="170" width="400" height="130" fill="#2f6fbd"/>
  <path d="M0 190 q25 -12 50 0 t50 0 t50 0 t50 0 t50 0 t50 0 t50 0 t50 0" fill="none" stroke="#fff" stroke-width="4"/>
  <path d="M170 160 h90 l-15 22 h-60 z" fill="#8a4b2a"/>
  <path d="M212 70 v88 h-40 z" fill="#fff"/>
  <path d="M216 80 v78 h34 z" fill="#f3e3b5"/>
</svg>
`,
  'nat.svg': `<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300" viewBox="0 0 400 300">
  <title>Måne og stjerner</title>
  <rect width="400" height="300" fill="#14213d"/>
  <circle cx="110" cy="90" r="42" fill="#f5f0d0"/>
  <circle cx="128" cy="78" r="40" fill="#14213d"/>
  <g fill="#fff">
    <circle cx="220" cy="50" r="2"/><circle cx="300" cy="90" r="3"/><circle cx="350" cy="40" r="2"/>
    <circle cx="260" cy="150" r="2"/><circle cx="60" cy="200" r="2"/><circle cx="180" cy="230" r="3"/>
    <circle cx="340" cy="210" r="2"/><circle cx="30" cy="60" r="2"/>
  </g>
  <path d="M0 260 L80 230 L150 255 L240 220 L320 250 L400 235 V300 H0 Z" fill="#0b1224"/>
</svg>
`,
  'landskab-bred.svg': `<svg xmlns="http://www.w3.org/2000/svg" width="800" height="250" viewBox="0 0 800 250">
  <title>Bakker og sol, bredt billede</title>
  <rect width="800" height="250" fill="#9fd3f2"/>
  <circle cx="640" cy="60" r="34" fill="#ffd84a"/>
  <path d="M0 170 Q200 100 400 165 T800 150 V250 H0 Z" fill="#6bb36b"/>
  <path d="M0 205 Q240 160 500 205 T800 195 V250 H0 Z" fill="#3f8f4f"/>
  <text x="20" y="40" font-family="Verdana" font-size="22" fill="#1f3b63">Bred udgave (800 × 250)</text>
</svg>
`,
  'landskab-smal.svg': `<svg xmlns="http://www.w3.org/2000/svg" width="300" height="300" viewBox="0 0 300 300">
  <title>Bakker og sol, smalt billede</title>
  <rect width="300" height="300" fill="#9fd3f2"/>
  <circle cx="220" cy="70" r="30" fill="#ffd84a"/>
  <path d="M0 200 Q80 140 160 195 T300 180 V300 H0 Z" fill="#6bb36b"/>
  <path d="M0 245 Q90 200 190 245 T300 235 V300 H0 Z" fill="#3f8f4f"/>
  <text x="16" y="36" font-family="Verdana" font-size="18" fill="#1f3b63">Smal udgave (300 × 300)</text>
</svg>
`,
};
