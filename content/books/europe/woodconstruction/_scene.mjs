import { BLOCKS, MENU } from './_blocks.mjs';

export default () => `
  <part name="page/page">
    <part name="page/game" gamemodule="toys.woodconstruction" iterations="3">
      <checkbutton fromdeviceright="110" fromdevicetop="200" width="140" height="140">checkbutton.png</checkbutton>
      <menubg left="${MENU.left}" top="${MENU.top}" width="${MENU.width}" height="${MENU.height}">{{id}}/menubg.png</menubg>
      <objects>
        ${BLOCKS.map(({ name, width, height, x = 0, y, outline, radius }) => `<object left="${x}" top="${y}" width="${width}" height="${height}"
          ${outline ? 'outline="1"' : ''} ${radius ? `radius="${radius}"` : ''}>{{id}}/${name}.png</object>`).join('')}
      </objects>
      <part name="page/playbutton"/>
      <part name="page/sounds">
        <repeat each="1 2 3 4 5"><file id="wood{{item}}">{{id}}/wood{{item}}.mp3</file></repeat>
      </part>
    </part>
    <part name="page/progressbar"/>
  </part>`;
