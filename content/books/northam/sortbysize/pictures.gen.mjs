import { OBJECT, THINGS } from './_sizes.mjs';

// Twice as many pixels as units, so that the largest of a row stays crisp. Each creature swims in a bubble, which
// keeps it clear of the water and shows that it can be picked up.
const R = OBJECT * 0.47;
const creature = (name) => `
  <svg width="${OBJECT * 2}" height="${OBJECT * 2}" viewBox="${-OBJECT / 2} ${-OBJECT / 2} ${OBJECT} ${OBJECT}">
    <radialGradient id="inside" cx=".5" cy=".45"><stop offset=".6" stop-color="#fff" stop-opacity=".5"/><stop offset="1" stop-color="#bdf4ff" stop-opacity=".85"/></radialGradient>
    <circle cy="6" r="${R}" fill="#1f6fa8" opacity=".25"/>
    <circle r="${R}" fill="url(#inside)" stroke="#fff" stroke-width="6"/>
    <stock name="${name}" size="${OBJECT * 0.7}"/>
    <ellipse cx="${-R * 0.45}" cy="${-R * 0.55}" rx="${R * 0.22}" ry="${R * 0.12}" transform="rotate(-35 ${-R * 0.45} ${-R * 0.55})" fill="#fff" opacity=".85"/>
  </svg>`;

export default () => Object.fromEntries(THINGS.map((name) => [`${name}.png`, creature(name)]));
