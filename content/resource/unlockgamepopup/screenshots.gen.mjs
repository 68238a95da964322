// A glimpse of each game on the map: the animal that it awards, at home, beside the place of the padlock.
export default ({ yaml }) =>
  Object.fromEntries(
    Object.entries(yaml('../album/cards.yaml').cards)
      .filter(([, { about }]) => about.game)
      .map(([id, { about }]) => [
        `screenshots/${about.game}.jpg`,
        `<svg width="799" height="459">
           <g transform="translate(0 -70) scale(.6)"><part name="/resource/album/_habitat" of="${about.habitat}"/></g>
           <animal name="${id}" x="640" y="410" size="250" width="260"/>
         </svg>`,
      ]),
  );
