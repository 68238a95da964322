// A village of rice terraces at sunrise, and in the middle a big wooden clock on its post, whose face lies round the
// centre of _clock.mjs. Its minute hand stays on twelve: the game asks only whole hours.
import { FACE } from './_clock.mjs';

const { x, y, radius } = FACE;
const numbers = Array.from({ length: 12 }, (_, i) => {
  const hour = i + 1, angle = (hour * 30 * Math.PI) / 180, r = radius * 0.76;
  return `<text x="${x + Math.sin(angle) * r}" y="${y - Math.cos(angle) * r + 24}" font-family="Nunito" font-weight="900" font-size="66" text-anchor="middle" fill="#3b3355">${hour}</text>`;
}).join('');
const ticks = Array.from({ length: 60 }, (_, i) => {
  const angle = (i * 6 * Math.PI) / 180, long = i % 5 === 0, r1 = radius * (long ? 0.9 : 0.93), r2 = radius * 0.97;
  return `<path d="M${x + Math.sin(angle) * r1} ${y - Math.cos(angle) * r1}L${x + Math.sin(angle) * r2} ${y - Math.cos(angle) * r2}" stroke="#3b3355" stroke-width="${long ? 8 : 4}" stroke-linecap="round"/>`;
}).join('');

export default () => ({
  'background.jpg': `
<svg width="1332" height="960">
  <part name="scenery/terraces" time="morning"/>
  <rect x="${x - 26}" y="${y + radius - 20}" width="52" height="${880 - y - radius}" rx="12" fill="{{darker(wood, .25)}}"/>
  <rect x="${x - 22}" y="${y + radius - 20}" width="40" height="${876 - y - radius}" rx="10" fill="{{wood}}"/>
  <part name="kit/shadow" x="${x}" y="880" width="260" height="34"/>
  <circle cx="${x + 8}" cy="${y + 14}" r="${radius + 26}" fill="#3b3355" opacity=".22"/>
  <circle cx="${x}" cy="${y}" r="${radius + 26}" fill="{{darker(wood, .2)}}"/>
  <circle cx="${x}" cy="${y - 4}" r="${radius + 20}" fill="{{wood}}"/>
  <circle cx="${x}" cy="${y}" r="${radius}" fill="{{cream}}"/>
  ${ticks}
  ${numbers}
  <path d="M${x} ${y + 20}V${y - radius * 0.6}" stroke="#38b0ec" stroke-width="12" stroke-linecap="round"/>
  <path d="M${x - 90} ${y - radius - 40}Q${x} ${y - radius - 110} ${x + 90} ${y - radius - 40}" stroke="{{darker(wood, .25)}}" stroke-width="18" fill="none" stroke-linecap="round"/>
</svg>`,
});
