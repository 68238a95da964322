import { BOARD, KINDS, height, width } from './_board.mjs';

const frame = `
  <g transform="translate(${BOARD.x} ${BOARD.y})">
    <part name="kit/shadow" y="${height / 2 + 34}" width="${width + 80}" height="60"/>
    <part name="kit/panel" width="${width + 56}" height="${height + 56}" radius="40" border="18"/>
  </g>`;

const gem = (kind) => `
  <svg width="${BOARD.size}" height="${BOARD.size}" viewBox="-46 -46 92 92"><part name="./_gem" kind="${kind}"/></svg>`;

const board = (name, icon) => `
  <svg width="250" height="112" viewBox="-125 -56 250 112">
    <part name="kit/box" y="5" width="240" height="100" radius="50" fill="#8a5730" opacity=".45"/>
    <part name="kit/box" width="240" height="100" radius="50" fill="#fff8e7" stroke="#c7813a" stroke-width="8"/>
    <g transform="translate(-78 0)">${icon}</g>
  </svg>`;

const clock = `
  <circle r="34" fill="#38b0ec" stroke="#1f7fb0" stroke-width="6"/><circle r="24" fill="#fff"/>
  <path d="M0-16V0L11 7" fill="none" stroke="#3b3355" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>`;

export default () => ({
  'background.jpg': `
    <svg width="1332" height="960">
      <part name="scenery/waterhole" time="night" flip="true">
        ${frame}
        <part name="kit/shadow" x="196" y="850" width="240"/>
      </part>
    </svg>`,
  // White where the gems show, so that new ones slide in from under the frame.
  'boardmask.png': `<svg width="${width}" height="${height}"><rect width="${width}" height="${height}" fill="#fff"/></svg>`,
  'square.png': `
    <svg width="${BOARD.size - 5}" height="${BOARD.size - 5}" viewBox="-44 -44 88 88">
      <part name="kit/box" y="2" width="84" height="82" radius="16" fill="#e2c58f"/>
      <part name="kit/box" y="-1" width="84" height="82" radius="16" fill="#fbedc9"/>
    </svg>`,
  'scorebg.png': board('score', `<part name="./_gem" kind="2" scale=".5"/>`),
  'timebg.png': board('time', clock),
  ...Object.fromEntries(Array.from({ length: KINDS }, (_, i) => [`gem${i + 1}.png`, gem(i + 1)])),
});

