// The rainforest in the morning with two frames for the birds and the slider's track, from dark to bright; the
// bird in grey, which the game tints and darkens, and the same bird in each round's colour, as the tint makes it.
import { BIRD, CHARACTER, COLOURS, KNOB, REFERENCE, TINTED, TRACK } from './_layout.mjs';

const FRAME = BIRD + 70;
const channel = (hex, at) => parseInt(hex.slice(at, at + 2), 16) / 255;
// Grey from the bird's own lightness, kept light so that the colour shows; then multiplied by the colour, as a tint
// multiplies, in the same numbers.
const bird = (colour) => {
  const [r, g, b] = [0, 2, 4].map((at) => channel(colour, at));
  const row = (c) => `${0.2126 * 0.65 * c} ${0.7152 * 0.65 * c} ${0.0722 * 0.65 * c} 0 ${0.35 * c}`;
  return `
    <svg width="${BIRD}" height="${BIRD}">
      <filter id="tint" color-interpolation-filters="sRGB"><feColorMatrix values="${row(r)}  ${row(g)}  ${row(b)}  0 0 0 1 0"/></filter>
      <g filter="url(#tint)"><stock name="parrot" x="${BIRD / 2}" y="${BIRD / 2}" size="${BIRD - 10}"/></g>
    </svg>`;
};
const frame = ([x, y]) => `
  <part name="kit/shadow" x="${x}" y="${y + FRAME / 2 + 8}" width="${FRAME}"/>
  <part name="kit/panel" x="${x}" y="${y}" width="${FRAME}" height="${FRAME}"/>`;

export default () => ({
  'background.jpg': `
    <svg width="1332" height="960">
      <linearGradient id="track"><stop offset="0" stop-color="#1d1a2a"/><stop offset="1" stop-color="#fff8e7"/></linearGradient>
      <part name="scenery/rainforest" time="morning" foreground="false">
        ${frame(REFERENCE)}${frame(TINTED)}
        <g transform="translate(${(REFERENCE[0] + TINTED[0]) / 2} ${REFERENCE[1]})" stroke-linecap="round" stroke="{{ink}}" stroke-width="16">
          <path d="M-30 -14h60M-30 14h60"/>
        </g>
        <part name="kit/shadow" x="${CHARACTER.x}" y="${CHARACTER.y}" width="190"/>
        <part name="kit/shadow" x="${(TRACK.left + TRACK.right) / 2}" y="${TRACK.y + 40}" width="${TRACK.right - TRACK.left + 120}"/>
        <rect x="${TRACK.left - 40}" y="${TRACK.y - 22}" width="${TRACK.right - TRACK.left + 80}" height="44" rx="22" fill="{{darker(wood, .3)}}"/>
        <rect x="${TRACK.left - 34}" y="${TRACK.y - 16}" width="${TRACK.right - TRACK.left + 68}" height="32" rx="16" fill="url(#track)"/>
      </part>
    </svg>`,
  'bird.png': bird('ffffff'),
  ...Object.fromEntries(COLOURS.map((colour) => [`bird_${colour}.png`, bird(colour)])),
  'knob.png': `
    <svg width="${KNOB}" height="${KNOB}" viewBox="-58 -58 116 116">
      <part name="kit/roundbutton" color="{{yellow}}" scale="1.08">
        <circle r="15" fill="#fff"/>
        <repeat count="8"><path d="M0 -24V-34" stroke="#fff" stroke-width="7" stroke-linecap="round" transform="rotate({{i * 45}})"/></repeat>
      </part>
    </svg>`,
});
