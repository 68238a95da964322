// The page of air hockey. The game is set down smaller than the page, so its pieces and its two bears are placed in
// its own units, worked out from where they are to stand on the page.
import { BEARS, CHILDS_HALF, PLACE, SCORES, toGame, wallsXml } from './_rink.mjs';

const round = (value) => Math.round(value * 1000) / 1000;

/** A card animal standing by the rink, with its feet at a point of the page, at its scale on the page. */
function bear(tag, { animal, x, y, size, flip }) {
  const feet = toGame(x, y);
  const scale = round(size / PLACE.scale);
  return `<${tag} type="spineobject" path="resource/album/tradingcards/animals/" skeletonfile="${animal}.json"
            left="${round(feet.x)}" top="${round(feet.y)}" xscale="${flip ? -scale : scale}" yscale="${scale}" idleanimation="idle"/>`;
}

/** A score's digits, in the middle of its half of the board, at the size they have on the page. */
function score(tag, offset) {
  const { x } = toGame(PLACE.left + offset, 0);
  return `<${tag} left="${round(x)}" fromdevicetop="${SCORES.fromTop}" font="Nunito-Black"
            fontsize="${round(SCORES.size / PLACE.scale)}" color="#ffffff"/>`;
}

export default () => `
<part name="page/page" row="true">
  <item type="image" id="scoreboard" left="666" fromdevicetop="${SCORES.boardFromTop}">{{id}}/scoreboard.png</item>
  <part name="page/game" gamemodule="arcade.airhockey" rewardid="oso" xscale="${PLACE.scale}" yscale="${PLACE.scale}">
    <table childshalf="${CHILDS_HALF}">${wallsXml()}</table>
    ${bear('character', BEARS.child)}
    ${bear('computercharacter', BEARS.computer)}
    <computerpusher left="170" top="482" width="160" height="160">{{id}}/computerpusher.png</computerpusher>
    <userpusher left="1130" top="482" width="160" height="160">{{id}}/userpusher.png</userpusher>
    <puck left="880" top="482" width="90" height="90">{{id}}/puck.png</puck>
    ${score('computerscore', -SCORES.apart)}
    ${score('userscore', SCORES.apart)}
    <defeattext left="90" top="0" width="640" font="Lobster1.4" fontsize="72" color="#ffffff">
      <t en="The bear wins! Try again!" es="¡Gana el oso! ¡Otra vez!" pt="O urso ganhou! De novo!"
         it="Vince l'orso! Riprova!" de="Der Bär gewinnt! Noch mal!" ru="Мишка победил! Давай ещё!"/>
    </defeattext>
    <puzzles>
      <puzzle minReactionTime="500" maxReactionTime="1100" minforce="1" maxforce="2" serveforce="1.5" speed="4" scoretowin="3"/>
    </puzzles>
    <part name="page/sounds" common="whistle shoot goal losegame"/>
  </part>
</part>`;
