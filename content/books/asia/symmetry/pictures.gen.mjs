// A waterfall by a lotus pond, with a frame for each grid and the mirror's line between them, and a tray for the
// palette; the dots, glossy as sweets, and the faint dot that waits for one.
import { ANSWER, BOX, CHARACTER, COLOURS, DOT, MODEL, PALETTE } from './_layout.mjs';

const r = DOT / 2;
const frame = ([x, y]) => `
  <part name="kit/shadow" x="${x}" y="${y + BOX.height / 2 + 40}" width="${BOX.width + 40}"/>
  <part name="kit/panel" x="${x}" y="${y}" width="${BOX.width + 60}" height="${BOX.height + 60}"/>`;
const trayWidth = PALETTE.at(-1)[0] - PALETTE[0][0] + DOT + 60;
const trayX = (PALETTE[0][0] + PALETTE.at(-1)[0]) / 2;
const dot = (colour) => `
  <svg width="${DOT}" height="${DOT}" viewBox="${-r} ${-r} ${DOT} ${DOT}">
    <circle cy="3" r="${r - 3}" fill="#000" opacity=".22"/>
    <circle r="${r - 5}" fill="#${colour}" stroke="{{darker('#${colour}', .3)}}" stroke-width="4"/>
    <ellipse cx="-12" cy="-16" rx="16" ry="9" transform="rotate(-30 -12 -16)" fill="#fff" opacity=".6"/>
  </svg>`;

export default () => ({
  'background.jpg': `
    <svg width="1332" height="960">
      <part name="./_place">
        ${frame(MODEL)}${frame(ANSWER)}
        <path d="M666 ${MODEL[1] - BOX.height / 2 - 10}V${MODEL[1] + BOX.height / 2 + 10}" stroke="{{ink}}" stroke-width="8"
              stroke-linecap="round" stroke-dasharray="2 22"/>
        <part name="kit/shadow" x="${trayX}" y="${PALETTE[0][1] + r + 16}" width="${trayWidth + 30}"/>
        <part name="kit/box" x="${trayX}" y="${PALETTE[0][1]}" width="${trayWidth}" height="${DOT + 34}" radius="36" fill="{{darker(wood, .2)}}"/>
        <part name="kit/box" x="${trayX}" y="${PALETTE[0][1] - 4}" width="${trayWidth - 12}" height="${DOT + 18}" radius="30" fill="{{wood}}"/>
        <part name="kit/shadow" x="${CHARACTER.x}" y="${CHARACTER.y}" width="190"/>
      </part>
    </svg>`,
  ...Object.fromEntries(COLOURS.map((colour) => [`dot_${colour}.png`, dot(colour)])),
  'whitedot.png': `
    <svg width="${DOT}" height="${DOT}" viewBox="${-r} ${-r} ${DOT} ${DOT}">
      <circle r="${r - 6}" fill="#fff" stroke="#8d87a6" stroke-width="5" stroke-dasharray="10 8"/>
    </svg>`,
});
