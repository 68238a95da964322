// Three pictures of each habitat: the album's background, the window on a card, and the card's badge.
const badges = {
  arctic: 'snowflake',
  bamboo: 'tanabata-tree',
  beach: 'spiral-shell',
  canopy: 'palm-tree',
  farm: 'sheaf-of-rice',
  forest: 'evergreen-tree',
  gumtrees: 'herb',
  home: 'house',
  ice: 'snowflake',
  icysea: 'water-wave',
  jungle: 'palm-tree',
  lake: 'lotus',
  meadow: 'blossom',
  night: 'crescent-moon',
  outback: 'sun',
  river: 'droplet',
  savanna: 'sun',
  sea: 'water-wave',
  waterhole: 'droplet',
  waves: 'water-wave',
  woods: 'deciduous-tree',
};
const withoutShadow = ['canopy', 'icysea', 'sea', 'waves'];

const background = (habitat) => `<svg width="1332" height="960"><part name="./_habitat" of="${habitat}"/></svg>`;

// The animal's name reaches into the top of this picture, so that strip and the corners are the card's paper.
const view = (habitat) => `
  <svg width="357" height="292">
    <g transform="translate(-16 2) scale(.31)"><part name="./_habitat" of="${habitat}" foreground="false"/></g>
    <ellipse if="{{${!withoutShadow.includes(habitat)}}}" cx="178" cy="276" rx="92" ry="10" fill="{{ink}}" opacity=".16"/>
    <path d="M0 0H357V292H0ZM0 38V272q0 20 20 20H337q20 0 20-20V38q0-20-20-20H20Q0 18 0 38Z" fill="{{cream}}" fill-rule="evenodd"/>
  </svg>`;

// It keeps to the lower right of its square, clear of a long name.
const badge = (habitat) => `
  <svg width="196" height="194" viewBox="-67 -66 98 97">
    <circle cy="2" r="29" fill="{{ink}}" opacity=".25"/>
    <circle r="27" fill="#fff" stroke="{{yellow}}" stroke-width="4"/>
    <stock name="${badges[habitat]}" size="38"/>
  </svg>`;

export default () =>
  Object.fromEntries(
    Object.keys(badges).flatMap((habitat) => [
      [`${habitat}.jpg`, background(habitat)],
      [`tradingcards/${habitat}.jpg`, view(habitat)],
      [`tradingcards/${habitat}icon.png`, badge(habitat)],
    ]),
  );
