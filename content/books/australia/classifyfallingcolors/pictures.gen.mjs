// Sea stacks off a clifftop, the baskets' shadows, and the white basket and ball that the game tints.
import { whiteBall } from '../../../_parts/ball.mjs';
import { BALL, BASKET, BASKETS, CHARACTER } from './_layout.mjs';

const r = BALL / 2;
const w = BASKET.width, h = BASKET.height;

export default () => ({
  'background.jpg': `
    <svg width="1332" height="960">
      <part name="./_place">
        ${BASKETS.map(([x, y]) => `<part name="kit/shadow" x="${x}" y="${y + h / 2 - 6}" width="${w + 30}" height="40"/>`).join('')}
        <part name="kit/shadow" x="${CHARACTER.x}" y="${CHARACTER.y}" width="170"/>
      </part>
    </svg>`,
  // White and pale greys, so that a tint makes a shaded basket of any colour.
  'basket.png': `
    <svg width="${w}" height="${h}" viewBox="${-w / 2} ${-h / 2} ${w} ${h}">
      <path d="M${-w / 2 + 18} ${-h / 2 + 58} L${-w / 2 + 44} ${h / 2 - 10} Q0 ${h / 2 + 4} ${w / 2 - 44} ${h / 2 - 10} L${w / 2 - 18} ${-h / 2 + 58} Z"
            fill="#f4f4f4" stroke="#9a9a9a" stroke-width="6" stroke-linejoin="round"/>
      <repeat count="5">
        <path d="M${-w / 2 + 30 + 4 * 0} {{${-h / 2 + 84} + i * 24}} H${w / 2 - 30}" stroke="#c9c9c9" stroke-width="9" stroke-linecap="round"
              transform="scale({{1 - i * 0.04}} 1)"/>
      </repeat>
      <repeat count="6">
        <path d="M{{${-w / 2 + 62} + i * ${(w - 124) / 5}}} ${-h / 2 + 70} V${h / 2 - 16}" stroke="#dedede" stroke-width="5" stroke-linecap="round"/>
      </repeat>
      <rect x="${-w / 2 + 4}" y="${-h / 2 + 40}" width="${w - 8}" height="34" rx="17" fill="#ffffff" stroke="#9a9a9a" stroke-width="6"/>
      <path d="M${-w / 2 + 60} ${-h / 2 + 44} Q0 ${-h / 2 - 40} ${w / 2 - 60} ${-h / 2 + 44}" fill="none" stroke="#b5b5b5" stroke-width="14" stroke-linecap="round"/>
      <path d="M${-w / 2 + 60} ${-h / 2 + 44} Q0 ${-h / 2 - 40} ${w / 2 - 60} ${-h / 2 + 44}" fill="none" stroke="#fafafa" stroke-width="7" stroke-linecap="round"/>
    </svg>`,
  'ball.png': whiteBall(BALL),
  'shine.png': `
    <svg width="${BALL}" height="${BALL}" viewBox="${-r} ${-r} ${BALL} ${BALL}">
      <ellipse cx="-17" cy="-26" rx="28" ry="16" transform="rotate(-30 -17 -26)" fill="#fff"/>
      <circle cx="24" cy="-36" r="6" fill="#fff"/>
    </svg>`,
});
