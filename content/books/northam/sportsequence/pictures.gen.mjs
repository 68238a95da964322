import { BAR, COLORS } from './_players.mjs';

// A shirt badge with the player's number; the bar shows the same badge for each pass.
const badge = (number, color) => `
  <svg width="178" height="184" viewBox="-44.5 -46 89 92">
    <part name="kit/roundbutton" color="${color}" scale=".88"/>
    <text y="15" text-anchor="middle" font-family="Nunito" font-weight="900" font-size="50" fill="#fff" stroke="{{ink}}" stroke-width="3" paint-order="stroke">${number}</text>
  </svg>`;

export default () => ({
  ...Object.fromEntries(COLORS.map((color, i) => [`number${i + 1}.png`, badge(i + 1, color)])),
  'ball.png': '<svg width="100" height="100" viewBox="-25 -25 50 50"><stock name="soccer-ball" size="48"/></svg>',
  'seqbg.png': `
    <svg width="${BAR.width * 2}" height="${BAR.height * 2}" viewBox="${-BAR.width / 2} ${-BAR.height / 2} ${BAR.width} ${BAR.height}">
      <part name="kit/panel" width="${BAR.width}" height="${BAR.height}" radius="40"/>
    </svg>`,
});
