// The design files new pages start from: Program/HTML/ is copied into every new information
// structure, Program/Design og funktioner/ beside a user's page by the design folder commands.
import { designFiles } from '../lib/page.mjs';

export async function generate(out) {
  for (const [name, text] of Object.entries(designFiles())) {
    out.write(`HTML/${name}`, text, 'utf8');
    out.write(`Design og funktioner/${name}`, text, 'utf8');
  }
}
