import { CHEST, FAR_BANK, HOME, RIVER } from './_river.mjs';

const lane = ({ top, scale, direction }) => `<lane top="${top}" scale="${scale}" direction="${direction}"/>`;

export default () => `
<part name="page/page">
  <part name="page/game" gamemodule="maths.crosstheriver" rewardid="rana">
    <river speed="${RIVER.speed}" reach="${RIVER.reach}" wrapleft="${RIVER.wrapLeft}" wrapright="${RIVER.wrapRight}"
           leaves="${RIVER.leaves}" firstx="${RIVER.firstX}" spacing="${RIVER.spacing}" jitter="${RIVER.jitter}"
           feet="${RIVER.feet}" farbank="${FAR_BANK}" seconds="${RIVER.seconds}" maximum="${RIVER.maximum}">
      ${RIVER.lanes.map(lane).join('')}
      <number width="0" font="Nunito-Black" fontsize="74" color="#ffffff" stroke="4" strokecolor="{{ink}}"/>
    </river>
    <leaf width="187" height="101">{{id}}/leaf.png</leaf>
    <splash width="220" height="140">{{id}}/splash.png</splash>
    <statement left="760" fromdevicetop="92">
      <board width="300" height="112">{{id}}/operationbg.png</board>
      <text width="0" top="-2" font="Nunito-Black" fontsize="68" color="{{ink}}"/>
    </statement>
    <time left="450" fromdevicetop="92">
      <timebg width="230" height="100">{{id}}/timebg.png</timebg>
      <text left="26" top="0" width="0" font="Nunito-Black" fontsize="56" color="{{ink}}">1:30</text>
    </time>
    <chest left="${CHEST.x}" top="${CHEST.y}" scale="${CHEST.scale}"/>
    <part name="page/character" animal="rana" left="${HOME.x}" top="${HOME.y}" scale="${HOME.scale}"/>
    <part name="page/sounds" common="boing splash takecard beep gameover"/>
  </part>
</part>`;
