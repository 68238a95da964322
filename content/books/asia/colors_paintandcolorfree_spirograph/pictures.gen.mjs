// The ring, the wheel and the paper, drawn from the ring's radius so that the wheel rolls on the ring's inner edge;
// and the tools menu with its strips and choices.
import { ICON, OPTION, PAPER, PENS, RING, RING_SIZE, WHEELS, WHEEL_COLOURS, stripWidth } from './_layout.mjs';

const polar = (r, degrees) => [r * Math.cos((degrees * Math.PI) / 180), r * Math.sin((degrees * Math.PI) / 180)];
const at = (r, degrees) => polar(r, degrees).map((v) => v.toFixed(1)).join(' ');

// A toothed edge: `teeth` bumps between radius `low` and `high`.
const toothed = (teeth, low, high) => {
  const points = [];
  for (let i = 0; i < teeth * 2; i++) points.push(at(i % 2 ? low : high, (i * 180) / teeth));
  return `M${points.join(' L')} Z`;
};

const ring = () => {
  const outer = RING.radius + RING.rim, size = RING_SIZE;
  return `
    <svg width="${size}" height="${size}" viewBox="${-size / 2} ${-size / 2} ${size} ${size}">
      <path d="M${-outer} 0 A${outer} ${outer} 0 1 0 ${outer} 0 A${outer} ${outer} 0 1 0 ${-outer} 0 Z ${toothed(90, RING.radius, RING.radius + 9)}"
            fill="#a678e8" fill-rule="evenodd" stroke="#6d48b3" stroke-width="4" stroke-linejoin="round"/>
      <circle r="${outer - 10}" fill="none" stroke="#fff" stroke-opacity="0.45" stroke-width="6" stroke-dasharray="30 18"/>
    </svg>`;
};

const wheel = (color = '#38b0ec') => `
  <svg width="200" height="200" viewBox="-100 -100 200 200">
    <path d="${toothed(36, 92, 100)}" fill="${color}" fill-opacity="0.55" stroke="#1d6fa3" stroke-width="3" stroke-linejoin="round"/>
    <circle r="84" fill="none" stroke="#fff" stroke-opacity="0.7" stroke-width="4"/>
    <circle r="10" fill="#fff" stroke="#1d6fa3" stroke-width="3"/>
    <repeat count="5"><circle cx="{{55 * cos(72 * i + 36)}}" cy="{{55 * sin(72 * i + 36)}}" r="9" fill="#fff" fill-opacity="0.7"/></repeat>
  </svg>`;

const choice = ([diameter, share], i) => {
  const r = 16 + (diameter / 240) * 28;
  return `
    <svg width="${OPTION}" height="${OPTION}" viewBox="-54 -54 108 108">
      <circle cy="3" r="48" fill="#000" opacity="0.15"/>
      <circle r="47" fill="#fff" stroke="#c7813a" stroke-width="5"/>
      <circle r="${r}" fill="${WHEEL_COLOURS[i]}" stroke="#3b3355" stroke-width="3"/>
      <circle cx="${(share * 2 * r).toFixed(1)}" r="4.5" fill="#3b3355"/>
    </svg>`;
};

const button = (color, inner) => `
  <svg width="${ICON}" height="${ICON}" viewBox="-52 -52 104 104">
    <part name="kit/roundbutton" color="${color}">${inner}</part>
  </svg>`;

const strip = (count) => {
  const width = stripWidth(count), height = OPTION + 24;
  return `
    <svg width="${width}" height="${height}" viewBox="${-width / 2} ${-height / 2} ${width} ${height}">
      <part name="kit/panel" width="${width}" height="${height}" border="8" radius="${height / 2}"/>
    </svg>`;
};

export default () => ({
  'paper.png': `
    <svg width="${PAPER}" height="${PAPER}" viewBox="${-PAPER / 2} ${-PAPER / 2} ${PAPER} ${PAPER}">
      <circle cy="8" r="${PAPER / 2 - 8}" fill="#000" opacity="0.18"/>
      <circle r="${PAPER / 2 - 10}" fill="#fff"/>
    </svg>`,
  'ring_outer.png': ring(),
  'wheel.png': wheel(),
  'menu.png': `
    <svg width="${ICON + 40}" height="${4 * 122 + 20}" viewBox="${-(ICON + 40) / 2} ${-(4 * 122 + 20) / 2} ${ICON + 40} ${4 * 122 + 20}">
      <part name="kit/panel" width="${ICON + 40}" height="${4 * 122 + 20}" border="10" radius="50"/>
    </svg>`,
  'tool_reset.png': button('#ff8a3d', '<part name="kit/sign" of="bin"/>'),
  'tool_paper.png': button('#38b0ec', '<rect x="-24" y="-30" width="48" height="60" rx="6" fill="#fff" stroke="#fff" stroke-width="4"/><path d="M-12 -14H12M-12 0H12M-12 14H4" stroke="#38b0ec" stroke-width="5" stroke-linecap="round"/>'),
  'tool_spirograph.png': button('#63c74d', `<circle r="30" fill="none" stroke="#fff" stroke-width="6"/><circle cx="10" r="16" fill="#fff" fill-opacity="0.8"/><circle cx="18" r="4" fill="#63c74d"/>`),
  'tool_color.png': button('#a678e8', `<circle cx="-14" cy="-12" r="12" fill="${PENS[0]}" stroke="#fff" stroke-width="3"/><circle cx="14" cy="-12" r="12" fill="${PENS[2]}" stroke="#fff" stroke-width="3"/><circle cx="0" cy="13" r="12" fill="${PENS[4]}" stroke="#fff" stroke-width="3"/>`),
  ...Object.fromEntries(WHEELS.map((w, i) => [`wheelchoice${i}.png`, choice(w, i)])),
  ...Object.fromEntries([6, PENS.length, WHEELS.length].map((n) => [`strip${n}.png`, strip(n)])),
});
