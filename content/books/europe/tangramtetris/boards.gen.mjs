// The puzzle file: boards tiled by the generator from a fixed seed, so that every build writes the same bytes.
import { BOARD, BOARDS, SEED, puzzleFile } from './_tetrominoes.mjs';

export default ({ seededRandom }) => ({ 'tetris/tetrispuzzles.json': puzzleFile(BOARD, BOARDS, SEED, seededRandom) });
