// The free drawings' tools menu: a column of round tools beside the drawing, of which all but the bin open a strip of
// choices. Its page element and its pictures are made here from one list of tools, so that they agree.
//
// A tool is { id, icon: [colour, inner drawing], values, picture: (value, i) => file, type }: the choices are
// `values`, each shown by its `picture` in the game's folder, and `type: 'color'` shows each on a swatch of its own.

export const MENU = { x: 1175, y: 490 };
const ICON = 104;
const TOOL_GAP = 122;
const OPTION = 108;
const OPTION_GAP = 112;
const STRIP_RIGHT = -72; // from the menu's middle: where the strips fold into it

// The round sheet that the paper tool colours: white on a soft shadow, with `marks` drawn on it.
export const paperPicture = (size, marks = '') => `
    <svg width="${size}" height="${size}" viewBox="${-size / 2} ${-size / 2} ${size} ${size}">
      <circle cy="8" r="${size / 2 - 8}" fill="#000" opacity="0.18"/>
      <circle r="${size / 2 - 10}" fill="#fff"/>${marks}
    </svg>`;

export const PAPERS = ['#ffffff', '#fff3c4', '#d8f1ff', '#ffe0ec', '#e3f7d4', '#ffe28a'];

const ring = () => 'ring.png';
export const colourTool = (pens) => ({
  id: 'color',
  icon: ['#a678e8', [0, 2, 4].map((k, i) => `<circle cx="${[-14, 14, 0][i]}" cy="${[-12, -12, 13][i]}" r="12" fill="${pens[k]}" stroke="#fff" stroke-width="3"/>`).join('')],
  values: pens,
  picture: ring,
  type: 'color',
});
export const PAPER_TOOL = {
  id: 'paper',
  icon: ['#38b0ec', '<rect x="-24" y="-30" width="48" height="60" rx="6" fill="#fff" stroke="#fff" stroke-width="4"/><path d="M-12 -14H12M-12 0H12M-12 14H4" stroke="#38b0ec" stroke-width="5" stroke-linecap="round"/>'],
  values: PAPERS,
  picture: ring,
  type: 'color',
};
export const RESET_TOOL = { id: 'reset', icon: ['#ff8a3d', '<part name="kit/sign" of="bin"/>'] };

const toolY = (tools, i) => (i - (tools.length - 1) / 2) * TOOL_GAP;
const stripWidth = (count) => count * OPTION_GAP + 28;
const menuHeight = (tools) => tools.length * TOOL_GAP + 20;

const strip = ({ values, picture, type }, y) => {
  const width = stripWidth(values.length);
  const options = values
    .map((value, i) => {
      const x = -width + 14 + OPTION_GAP * (i + 0.5);
      return `<option left="${x}" top="0" width="${OPTION}" height="${OPTION}" value="${value}"${type ? ` type="${type}"` : ''}>{{id}}/${picture(value, i)}</option>`;
    })
    .join('');
  return `<backgroundimage left="${-width / 2}" top="0" width="${width}" height="${OPTION + 24}">{{id}}/strip${values.length}.png</backgroundimage>
          <options left="${STRIP_RIGHT}" top="${y}">${options}</options>`;
};

/** The page's <menu>, with the tools from the top down. */
export const toolsMenu = (tools) => `
  <menu left="${MENU.x}" top="${MENU.y}">
    <backgroundimage left="0" top="0" width="${ICON + 40}" height="${menuHeight(tools)}">{{id}}/menu.png</backgroundimage>
    <tools>${tools
      .map(
        (tool, i) => `
      <tool id="${tool.id}">
        <icon left="0" top="${toolY(tools, i)}" width="${ICON}" height="${ICON}">{{id}}/tool_${tool.id}.png</icon>
        ${tool.values ? strip(tool, toolY(tools, i)) : ''}
      </tool>`,
      )
      .join('')}</tools>
  </menu>`;

/** A choice that is not a colour: what `inner` draws, on a round white button. */
export const choice = (inner) => `
  <svg width="${OPTION}" height="${OPTION}" viewBox="-54 -54 108 108">
    <circle cy="3" r="48" fill="#000" opacity="0.15"/>
    <circle r="47" fill="#fff" stroke="#c7813a" stroke-width="5"/>
    ${inner}
  </svg>`;

const button = ([color, inner]) => `
  <svg width="${ICON}" height="${ICON}" viewBox="-52 -52 104 104">
    <part name="kit/roundbutton" color="${color}">${inner}</part>
  </svg>`;

const stripPicture = (count) => {
  const width = stripWidth(count), height = OPTION + 24;
  return `
    <svg width="${width}" height="${height}" viewBox="${-width / 2} ${-height / 2} ${width} ${height}">
      <part name="kit/panel" width="${width}" height="${height}" border="8" radius="${height / 2}"/>
    </svg>`;
};

/** The menu's pictures: its panel, the tools' buttons, a strip for each number of choices, and the swatches' ring. */
export const toolsMenuPictures = (tools) => {
  const width = ICON + 40, height = menuHeight(tools);
  return {
    'menu.png': `
      <svg width="${width}" height="${height}" viewBox="${-width / 2} ${-height / 2} ${width} ${height}">
        <part name="kit/panel" width="${width}" height="${height}" border="10" radius="50"/>
      </svg>`,
    // The ring round a colour that is not chosen; the swatch shows through its middle.
    'ring.png': `
      <svg width="108" height="108" viewBox="-54 -54 108 108">
        <circle cx="3" cy="0" r="46" fill="none" stroke="#000" stroke-opacity="0.18" stroke-width="8"/>
        <circle cx="3" cy="-3" r="45" fill="none" stroke="#fff" stroke-width="7"/>
        <circle cx="3" cy="-3" r="49" fill="none" stroke="{{ink}}" stroke-opacity="0.35" stroke-width="2"/>
        <path d="M-22 -30 a36 36 0 0 1 30 -8" fill="none" stroke="#fff" stroke-opacity="0.6" stroke-width="6" stroke-linecap="round"/>
      </svg>`,
    ...Object.fromEntries(tools.map((tool) => [`tool_${tool.id}.png`, button(tool.icon)])),
    ...Object.fromEntries(tools.filter((tool) => tool.values).map(({ values }) => [`strip${values.length}.png`, stripPicture(values.length)])),
  };
};
