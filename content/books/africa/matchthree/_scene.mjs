import { BAR, BOARD, KINDS, SCORE, TIME, width } from './_board.mjs';

const text = (size, color = '{{ink}}') =>
  `font="Nunito-Black" fontsize="${size}" color="${color}"`;

export default () => `
  <part name="page/page">
    <part name="page/game" gamemodule="board.bejeweled" rewardid="zebra">
      <board rows="${BOARD.rows}" columns="${BOARD.columns}" squaresize="${BOARD.size}" left="${BOARD.x}" top="${BOARD.y}"/>
      <gems>${Array.from({ length: KINDS }, (_, i) => `<gem width="${BOARD.size}" height="${BOARD.size}">{{id}}/gem${i + 1}.png</gem>`).join('')}</gems>
      <squarebg width="${BOARD.size - 5}" height="${BOARD.size - 5}">{{id}}/square.png</squarebg>
      <boardmask>{{id}}/boardmask.png</boardmask>
      <score left="${SCORE.x}" top="${SCORE.y}">
        <scorebg width="250" height="112">{{id}}/scorebg.png</scorebg>
        <text left="26" top="0" width="150" ${text(54)}/>
        <floatingmessage width="420" font="Lobster1.4" fontsize="58" color="#ffe45c" stroke="3" strokecolor="{{ink}}"/>
      </score>
      <time left="${TIME.x}" top="${TIME.y}">
        <timebg width="250" height="112">{{id}}/timebg.png</timebg>
        <text left="26" top="0" width="150" ${text(54)}/>
      </time>
      <progress left="${BAR.x}" top="${BAR.y}" rotation="-90"/>
      <message left="${BOARD.x}" top="${BOARD.y}" width="${width}" font="Lobster1.4" fontsize="110" color="#ffffff" stroke="5" strokecolor="{{ink}}"/>
      <part name="page/character" animal="zebra" left="196" top="846" scale="0.092" flip="true"/>
      <part name="page/sounds" common="levelup beep gameover takecard"/>
    </part>
  </part>`;
