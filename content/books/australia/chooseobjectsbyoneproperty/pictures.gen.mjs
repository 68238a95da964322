import { CHARACTER, COLOURS, PICTURE, SLOTS } from './_colours.mjs';

// Each thing on a plain white plate, so that nothing but the thing itself shows a colour.
const thing = (stock) => `
  <svg width="${PICTURE}" height="${PICTURE}" viewBox="-90 -90 180 180">
    <circle cy="6" r="84" fill="#3b3355" opacity=".18"/>
    <circle r="84" fill="#fff"/>
    <stock name="${stock}" size="124"/>
  </svg>`;

export default () => ({
  'background.jpg': `
    <svg width="1332" height="960">
      <part name="./_place">
        <part name="kit/panel" x="666" y="290" width="720" height="170"/>
        ${SLOTS.map(({ x, y }) => `<part name="kit/shadow" x="${x}" y="${y + 96}" width="170" height="30"/>`).join('')}
        <part name="kit/shadow" x="${CHARACTER.x}" y="${CHARACTER.y}" width="160"/>
      </part>
    </svg>`,
  'audiobutton.png': `
    <svg width="232" height="232" viewBox="-58 -58 116 116">
      <part name="kit/roundbutton" color="{{blue}}" sign="speaker" scale="1.16"/>
    </svg>`,
  ...Object.fromEntries(Object.values(COLOURS).flatMap(({ things }) => things.map((stock) => [`${stock}.png`, thing(stock)]))),
});
