/*
 * Defines the three result programs' fixed settings and the UTF-8 to GBK conversion for their
 * texts.
 */
#include "program.h"

#include "platform/text/encoding.h"

namespace results {

// kuvon and kuvoh take 12 characters of the name, kuvop 24; this also caps the data-file name for
// each program.
const ResultProgram KUVON{"kuvon", 12, 'P', "绘图文件数据不全，请先计算再查看结果！ ",
                          "★提示：按Enter键继续；按S+Enter结束", 480, 20};
const ResultProgram KUVOP{"kuvop", 24, 'P', "绘图文件数据不全，请先计算再查看结果！ ",
                          "★提示：按Enter键继续；按W+Enter键缩放和修改参数", 380, 30};
const ResultProgram KUVOH{"kuvoh", 12, 'H', "绘图文件不全，请先计算再查看结果！ ", "★提示：按Enter键继续", 580, 30};

std::string gbk(std::string_view utf8) { return text::utf8_to_gbk(utf8); }

} // namespace results
