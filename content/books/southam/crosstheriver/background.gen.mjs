// The rainforest river: the frog starts on a stone of the far bank and comes ashore on the near one, where the chest
// stands. The water lies round the lanes of _river.mjs.
import { CHEST, HOME, WATER } from './_river.mjs';

const ripples = (top, bottom) => `
  <repeat count="40">
    <path d="M{{random(0, 1280)}} {{random(${top + 14}, ${bottom - 14})}}h{{random(20, 60)}}m14 0h10" stroke="#fff" stroke-opacity="{{random(.25, .55)}}" stroke-width="4" stroke-linecap="round"/>
  </repeat>`;

export default () => ({
  'background.jpg': `
<svg width="1332" height="960">
  <linearGradient id="river" x2="0" y2="1"><stop stop-color="#7fd6ee"/><stop offset="1" stop-color="#2fa6cf"/></linearGradient>
  <part name="nature/landscape" sun="1000" sunny="false">
    <part name="nature/treeline" x="0" y="340" height="150" color="#b0e2cc"/>
    <part name="nature/haze" amount=".55" color="#b5e6cc">
      <part name="nature/jungletree" x="160" y="420" scale=".5"/>
      <part name="nature/palm" x="1150" y="420" scale=".48" flip="true"/>
      <part name="nature/jungletree" x="1290" y="430" scale=".45" flip="true"/>
    </part>
    <part name="nature/treeline" x="0" y="410" height="80" color="#72c596"/>
    <part name="nature/hill" line="410 430 420 436 414" color="#8fd160" to="#48a650"/>
    <rect x="0" y="${WATER.top}" width="1332" height="${WATER.bottom - WATER.top}" fill="url(#river)"/>
    <path d="M0 ${WATER.top}Q333 ${WATER.top - 16} 666 ${WATER.top - 4}T1332 ${WATER.top}V${WATER.top + 12}H0Z" fill="#4aa04a"/>
    ${ripples(WATER.top, WATER.bottom)}
    <part name="nature/rock" x="${HOME.x}" y="${HOME.y + 22}" scale=".9" cap="#8fce5c" color="#9c9aa8"/>
    <part name="nature/reeds" x="70" y="${WATER.top + 10}" scale=".7"/>
    <part name="nature/reeds" x="1260" y="${WATER.top + 8}" scale=".6"/>
    <part name="nature/fern" x="300" y="${WATER.top + 6}" scale=".5"/>
    <part name="nature/bush" x="960" y="${WATER.top + 4}" scale=".55" dots="#ff7d6b"/>
    <path d="M0 ${WATER.bottom + 10}Q300 ${WATER.bottom - 14} 666 ${WATER.bottom}T1332 ${WATER.bottom - 16}V960H0Z" fill="#5ab54e"/>
    <path d="M0 ${WATER.bottom + 10}Q300 ${WATER.bottom - 14} 666 ${WATER.bottom}T1332 ${WATER.bottom - 16}" stroke="#e8d9a0" stroke-width="12" fill="none"/>
    <part name="nature/ground" top="${WATER.bottom + 20}" grass="#43a04c" flowers="#ff7d6b #ffd84a"/>
    <part name="kit/shadow" x="${CHEST.x}" y="${CHEST.y}" width="150" height="24"/>
    <part name="nature/reeds" x="40" y="900" scale="1.1"/>
    <part name="nature/fern" x="230" y="950" scale=".9"/>
    <stock name="hibiscus" x="120" y="860" size="70"/>
    <part name="nature/reeds" x="1300" y="930" scale="1"/>
    <stock name="parrot" x="1230" y="410" size="80" anchor="bottom"/>
    <repeat count="6"><part name="nature/foliage" x="{{266 * i}}" y="{{20 - 18 * (i % 2)}}" width="380" height="170" color="#238c54"/></repeat>
    <part name="nature/vine" x="260" y="60" length="120"/>
  </part>
</svg>`,
});
