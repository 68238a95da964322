import { BOX, KINDS, PLACES, THING, WORDS } from './_tidy.mjs';

const image = (tag, file, width, height, x = 0, y = 0) =>
  `<${tag} left="${x}" top="${y}" width="${width}" height="${height}">{{id}}/${file}</${tag}>`;

// A box's pictures are placed on the game's area; its centre is its opening, where tidied things go.
const container = (kind, i) => {
  const x = BOX.xs[i];
  return `
    <container id="${kind.id}" centerx="${x}" centery="${BOX.y - 40}">
      ${image('open', `box${kind.id}open.png`, BOX.width, BOX.height, x, BOX.y)}
      ${image('closed', `box${kind.id}closed.png`, BOX.width, BOX.height, x, BOX.y)}
    </container>`;
};

const item = (kind, name) => `
  <item id="${kind.id}" audiofile="${WORDS[name] ?? name}.mp3">
    ${image('back', 'shadow.png', THING, THING)}${image('item', `${name}.png`, THING, THING)}${image('front', 'leaf.png', THING, THING)}
  </item>`;

export default () => `
  <part name="page/page">
    <part name="page/game" gamemodule="sortandclassify.tidyup" rewardid="mapache" iterations="5">
      <containers>${KINDS.map(container).join('')}</containers>
      <objects>${KINDS.flatMap((kind) => kind.things.map((name) => item(kind, name))).join('')}</objects>
      <initialpositions>${PLACES.map(([x, y]) => `<position x="${x}" y="${y}"/>`).join('')}</initialpositions>
      <puzzles>${[4, 5, 6, 7, 8].map((n) => `<puzzle numobjects="${n}"/>`).join('')}</puzzles>
      <part name="page/character" animal="mapache" left="140" top="850" scale="0.075" flip="true"/>
      <part name="page/sounds" common="pop"/>
    </part>
    <part name="page/progressbar"/>
  </part>`;
