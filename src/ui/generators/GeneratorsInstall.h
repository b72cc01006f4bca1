#pragma once

struct AppContext;

// Creates the generator boxes (music and film, media, icons, tables, lists, links, character
// codes) and their commands.
void installGenerators(AppContext& ctx);
