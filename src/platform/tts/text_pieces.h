#pragma once

#include <string_view>
#include <vector>

namespace platform {

// Splits a line into the pieces it is synthesised in, so that the first can be heard while
// the rest is still being made. A piece ends after a sentence or clause mark (. ! ? , ; :)
// and any closing quotes or brackets, where white space follows. A full stop ends a piece
// only before a capital or a digit (past opening quotes or brackets) and not after a short
// capitalised word ("Mr.", "Dr."), so that abbreviations stay whole. A piece with no letter
// or digit joins the piece before it (a first one joins the next).
//
// So that a line starts sounding within a frame, a first piece of more than `cut.longerThan`
// words is cut after `cut.words` words: the voice takes a breath there that it would not
// otherwise take, the price of being heard at once.
//
// The pieces cover the text exactly, in order; the white space between two pieces starts the
// second. Text with no mark is one piece; empty text, none.
struct FirstPieceCut {
  int longerThan = 6;
  int words = 4;

  friend bool operator==(const FirstPieceCut&, const FirstPieceCut&) = default;
};
std::vector<std::string_view> SplitIntoPieces(std::string_view text, FirstPieceCut cut = {});

}  // namespace platform
