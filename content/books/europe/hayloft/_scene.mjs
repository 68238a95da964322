import { BOARD, THINGS, TIME, width } from './_board.mjs';

export default () => `
  <part name="page/page">
    <part name="page/game" gamemodule="board.bejeweled_hayloft">
      <board rows="${BOARD.rows}" columns="${BOARD.columns}" squaresize="${BOARD.size}" left="${BOARD.x}" top="${BOARD.y}"/>
      <gems>${THINGS.map((_, i) => `<gem width="${BOARD.size}" height="${BOARD.size}">{{id}}/gem${i + 1}.png</gem>`).join('')}</gems>
      <boardmask>{{id}}/boardmask.png</boardmask>
      <score left="${TIME.x}" top="${TIME.y}">
        <scorebg width="250" height="112">{{id}}/scorebg.png</scorebg>
        <text left="26" top="0" width="150" font="Nunito-Black" fontsize="54" color="{{ink}}"/>
        <floatingmessage width="420" font="Lobster1.4" fontsize="58" color="#ffe45c" stroke="3" strokecolor="{{ink}}"/>
      </score>
      <time left="${TIME.x}" top="${TIME.y}">
        <timebg width="250" height="112">{{id}}/timebg.png</timebg>
        <text left="26" top="0" width="150" font="Nunito-Black" fontsize="54" color="{{ink}}"/>
      </time>
      <progress left="666" fromdevicetop="56"/>
      <message left="${BOARD.x}" top="${BOARD.y}" width="${width}" font="Lobster1.4" fontsize="110" color="#ffffff" stroke="5" strokecolor="{{ink}}"/>
      <part name="page/character" animal="vaca" left="172" top="850" scale="0.072" flip="true"/>
      <part name="page/sounds" common="levelup beep gameover"/>
    </part>
  </part>`;
