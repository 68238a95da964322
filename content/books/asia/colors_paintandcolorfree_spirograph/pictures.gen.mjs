// The ring, the wheel and the paper, drawn from the ring's radius so that the wheel rolls on the ring's inner edge;
// and the tools menu with its choices.
import { paperPicture, toolsMenuPictures } from '../../../_parts/toolsmenu.mjs';
import { PAPER, RING, RING_SIZE, TOOLS, WHEEL_CHOICES } from './_layout.mjs';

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

export default () => ({
  'paper.png': paperPicture(PAPER),
  'ring_outer.png': ring(),
  'wheel.png': wheel(),
  ...toolsMenuPictures(TOOLS),
  ...WHEEL_CHOICES,
});
