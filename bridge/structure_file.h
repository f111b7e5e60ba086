#pragma once
// The structure part of the project file (.kuv): everything from the title line up to the girder
// support bars, in the file's order and forms. The items are described once (structure_file.cpp), and
// the reader and the writer both run through that description; the front end's project file and
// kuvor both go through them.
//
// Reading: a number that is not a number raises "Invalid numeric input", a count beyond its table
// "Range check error"; the structure keeps what was read so far. At the end of the data a number
// reads as 0 and a line as empty. The cable element types are held as they are used (the file holds
// the type minus 2).
// Writing: GBK lines ending CR LF, through the line writer; the structure is not changed.
#include "bridge/structure.h"
#include "platform/text/lines.h"
#include "platform/text/token_reader.h"

namespace bridge {

void read_structure(Structure& s, text::TokenReader& in);
void write_structure(const Structure& s, text::LineWriter& out);

// The bytes a text of the model is written with: the bytes it was read from (GBK) when they still
// stand for it (they read as the text: it is unchanged), so that codes GBK does not define survive a
// save; else the text in GBK.
bool read_bytes_stand_for(const std::string& text, const std::string& read_bytes);
std::string file_bytes(const std::string& text, const std::string& read_bytes);

// A text read from the file (GBK bytes) into the model's text and the bytes kept for file_bytes. Text
// of ASCII alone gives its bytes back by itself and is not held twice (a damaged file's one huge line
// costs its size once).
void take_text(std::string bytes, std::string& text, std::string& read_bytes);

// The cable element type as the file holds it: the type minus 2 for types above 1.
inline int file_cable_type(int m) { return m > 1 ? m - 2 : m; }

// Whether a cable element type reads back as it is written. The reader adds 2 to every type, so a
// type below 2 (read from a file holding one below 0) would come back 2 higher on every save.
inline bool cable_type_reads_back(int m) { return m > 1; }

} // namespace bridge
