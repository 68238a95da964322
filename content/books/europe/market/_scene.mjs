import { BASKET, GOODS, LINE, NOTE, SHELF, place } from './_market.mjs';

export default () => `
  <part name="page/page">
    <part name="page/game" gamemodule="maths.fromlisttoonecontainer" iterations="5">
      <objects>
        ${GOODS.map((good, i) => `
        <object>
          <creationarea left="${place(i).x}" top="${place(i).y}" width="${SHELF.size}" height="${SHELF.size}">{{id}}/area.png</creationarea>
          <image width="${SHELF.size}" height="${SHELF.size}">{{id}}/${good}.png</image>
        </object>`).join('')}
      </objects>
      <container left="${BASKET.x}" top="${BASKET.y}">
        <backimage width="${BASKET.width}" height="${BASKET.height}">{{id}}/basketback.png</backimage>
        <frontimage width="${BASKET.width}" height="${BASKET.height}">{{id}}/basketfront.png</frontimage>
        <droparea width="${BASKET.width - 40}" height="${BASKET.height - 40}">{{id}}/area.png</droparea>
      </container>
      <list left="${NOTE.left}" top="${NOTE.top}" width="${NOTE.width}" height="${NOTE.height}"
            textx="${LINE.textx}" texty="${LINE.texty}" startx="${LINE.startx}" starty="${LINE.starty}"
            xoffset="${LINE.xoffset}" yoffset="${LINE.yoffset}" scale="${LINE.scale}">
        <textstyle width="80" font="Nunito-Black" fontsize="64" color="{{ink}}"/>
      </list>
      <puzzles>
        <puzzle listitems="2" maxnum="3"/>
        <puzzle listitems="3" maxnum="2"/>
        <puzzle listitems="2" maxnum="4"/>
        <puzzle listitems="3" maxnum="3"/>
        <puzzle listitems="3" maxnum="4"/>
      </puzzles>
      <part name="page/playbutton"/>
      <part name="page/sounds"/>
    </part>
    <part name="page/progressbar"/>
  </part>`;
