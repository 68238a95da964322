// The Andes in the morning with two woven baskets on the ground, and the fruits that fall into them.
import { BASKET, BASKETS, CHARACTER, FRUIT, FRUITS } from './_layout.mjs';

const w = BASKET.width, h = BASKET.height;
const basket = (x, y) => `
  <g transform="translate(${x} ${y})">
    <ellipse cy="${-h / 2 + 20}" rx="${w / 2 - 14}" ry="26" fill="#6b3f1d"/>
    <path d="M${-w / 2 + 10} ${-h / 2 + 20} L${-w / 2 + 40} ${h / 2 - 10} Q0 ${h / 2 + 6} ${w / 2 - 40} ${h / 2 - 10} L${w / 2 - 10} ${-h / 2 + 20} Z"
          fill="{{wood}}" stroke="{{darker(wood, .35)}}" stroke-width="6" stroke-linejoin="round"/>
    <repeat count="4"><path d="M${-w / 2 + 30} {{${-h / 2 + 50} + i * 26}} H${w / 2 - 30}" transform="scale({{1 - i * 0.05}} 1)"
          stroke="{{darker(wood, .18)}}" stroke-width="9" stroke-linecap="round"/></repeat>
    <rect x="${-w / 2 + 2}" y="${-h / 2 + 8}" width="${w - 4}" height="26" rx="13" fill="{{lighter(wood, .15)}}" stroke="{{darker(wood, .35)}}" stroke-width="5"/>
  </g>`;

export default () => ({
  'background.jpg': `
    <svg width="1332" height="960">
      <part name="scenery/rainforest" time="day" foreground="false">
        ${BASKETS.map(([x, y]) => `<part name="kit/shadow" x="${x}" y="${y + h / 2 - 4}" width="${w + 40}" height="44"/>`).join('')}
        <part name="kit/shadow" x="${CHARACTER.x}" y="${CHARACTER.y}" width="170"/>
        ${BASKETS.map(([x, y]) => basket(x, y)).join('')}
      </part>
    </svg>`,
  ...Object.fromEntries(
    FRUITS.map((fruit) => [
      `${fruit}.png`,
      `<svg width="${FRUIT}" height="${FRUIT}"><stock name="${fruit}" x="${FRUIT / 2}" y="${FRUIT / 2}" size="${FRUIT - 6}"/></svg>`,
    ]),
  ),
});
