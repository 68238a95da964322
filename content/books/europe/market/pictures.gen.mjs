import { BASKET, GOODS, NOTE, SHELF, place } from './_market.mjs';

// A wicker basket in two layers, so that what is dropped in sinks between its back and its rim.
const basket = (part) => {
  const { width: w, height: h } = BASKET;
  const weave = Array.from({ length: 5 }, (_, i) => `<path d="M${-w / 2 + 30} ${-h / 2 + 70 + i * 24}H${w / 2 - 30}" stroke="#9a5b22" stroke-width="5" opacity=".55"/>`);
  const back = `
    <path d="M${-w / 2 + 40} ${-h / 2 + 40}a${w / 2 - 40} 110 0 0 1 ${w - 80} 0" fill="none" stroke="#8a4f1c" stroke-width="16" stroke-linecap="round"/>
    <ellipse cy="${-h / 2 + 56}" rx="${w / 2 - 12}" ry="26" fill="#7a431a"/>`;
  const front = `
    <path d="M${-w / 2 + 8} ${-h / 2 + 56}L${-w / 2 + 44} ${h / 2 - 6}H${w / 2 - 44}L${w / 2 - 8} ${-h / 2 + 56}Z" fill="#d99a4e" stroke="#9a5b22" stroke-width="6" stroke-linejoin="round"/>
    ${weave.join('')}
    <ellipse cy="${-h / 2 + 56}" rx="${w / 2 - 8}" ry="14" fill="none" stroke="#b9742f" stroke-width="14"/>`;
  return `<svg width="${w}" height="${h}" viewBox="${-w / 2} ${-h / 2} ${w} ${h}">${part === 'back' ? back : front}</svg>`;
};

const good = (stock) => `
  <svg width="${SHELF.size}" height="${SHELF.size}" viewBox="-75 -75 150 150">
    <stock name="${stock}" size="124"/>
  </svg>`;

// The stall: an awning, whose top stays below the coin bar and the progress bar on a wide screen, two shelves with
// the goods on them, and the note pinned to its post.
const stall = () => {
  const left = SHELF.columns[0] - 110, right = SHELF.columns[3] + 110;
  const shelf = (y) => `
    <rect x="${left}" y="${y + 62}" width="${right - left}" height="22" rx="6" fill="#a8652c"/>
    <rect x="${left}" y="${y + 80}" width="${right - left}" height="10" rx="4" fill="#7a431a"/>`;
  const stripes = Array.from({ length: 9 }, (_, i) => {
    const x = left - 30 + (i * (right - left + 60)) / 9, width = (right - left + 60) / 9;
    return `<path d="M${x} 198h${width}v42a${width / 2} 26 0 0 1 ${-width} 0Z" fill="${i % 2 ? '#fff8e7' : '#e8504a'}"/>`;
  });
  return `
    <part name="kit/shadow" x="${(left + right) / 2}" y="${SHELF.rows[1] + 120}" width="${right - left + 120}" height="60"/>
    <rect x="${left - 20}" y="210" width="26" height="${SHELF.rows[1] + 110 - 210}" rx="8" fill="#8a4f1c"/>
    <rect x="${right - 6}" y="210" width="26" height="${SHELF.rows[1] + 110 - 210}" rx="8" fill="#8a4f1c"/>
    <rect x="${left}" y="240" width="${right - left}" height="${SHELF.rows[1] + 90 - 240}" rx="10" fill="#f3d9a8" opacity=".9"/>
    ${shelf(SHELF.rows[0])}${shelf(SHELF.rows[1])}
    ${GOODS.map((stock, i) => {
      const { x, y } = place(i);
      // A little heap of each, so that it reads as goods for sale; the one in front is the one that is taken.
      return `<stock name="${stock}" x="${x - 34}" y="${y + 62}" size="96" anchor="bottom"/>
        <stock name="${stock}" x="${x + 34}" y="${y + 62}" size="96" anchor="bottom"/>
        <stock name="${stock}" x="${x}" y="${y + 66}" size="124" anchor="bottom"/>`;
    }).join('')}
    ${stripes.join('')}
    <part name="kit/shadow" x="${BASKET.x}" y="${BASKET.y + BASKET.height / 2 - 6}" width="${BASKET.width + 40}" height="44"/>
    <g transform="rotate(-2 ${NOTE.left + NOTE.width / 2} ${NOTE.top + NOTE.height / 2})">
      <rect x="${NOTE.left + 8}" y="${NOTE.top + 10}" width="${NOTE.width}" height="${NOTE.height}" rx="14" fill="#3b3355" opacity=".18"/>
      <rect x="${NOTE.left}" y="${NOTE.top}" width="${NOTE.width}" height="${NOTE.height}" rx="14" fill="#fffdf4"/>
      ${[1, 2, 3].map((i) => `<path d="M${NOTE.left + 24} ${NOTE.top + 14 + i * 98}H${NOTE.left + NOTE.width - 24}" stroke="#9fd3f0" stroke-width="3"/>`).join('')}
      <circle cx="${NOTE.left + NOTE.width / 2}" cy="${NOTE.top + 14}" r="13" fill="#e8504a" stroke="#b8322e" stroke-width="3"/>
    </g>`;
};

export default () => ({
  'background.jpg': `
    <svg width="1332" height="960">
      <part name="scenery/alps" time="morning" foreground="false">${stall()}</part>
    </svg>`,
  'area.png': `<svg width="8" height="8"><rect width="8" height="8" fill="#fff"/></svg>`,
  'basketback.png': basket('back'),
  'basketfront.png': basket('front'),
  'check.png': `
    <svg width="50" height="53" viewBox="-25 -27 50 53">
      <path d="M-17 0L-5 13L18-16" fill="none" stroke="#fff" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>
      <path d="M-17 0L-5 13L18-16" fill="none" stroke="#3cb44b" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>
    </svg>`,
  ...Object.fromEntries(GOODS.map((stock) => [`${stock}.png`, good(stock)])),
});
