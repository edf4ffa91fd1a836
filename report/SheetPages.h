#pragma once

// The calculation sheet laid out on A4 pages: margins 25 mm left and top, 20 mm right and bottom; each block
// in its face, size and spaces from the sheet's styles (SheetStyles.h); the running header with 工程名称 at the
// left and the sheet's title at the right; "第 N 页 共 M 页" at the foot of every page; the chamber drawing at
// the text's width. The document's information: its title, 计算 as the author, 工程名称 and 构筑物名称 as the
// subject and the program as its creator.

#include <functional>
#include <string>
#include <vector>

#include "PageFonts.h"
#include "PageModel.h"
#include "SheetDocument.h"
#include "SheetTitleBlock.h"

// The footer of every page of the sheet, wherever it is laid out: "%1" the page, "%2" the count.
inline constexpr const char* kSheetFooter = "第 %1 页 共 %2 页";

// The sheet's picture as page items in a box `width` × `height` points, from its top left.
using SheetPictureItems = std::function<std::vector<PageItem>(double width, double height)>;

// What a document of this design says of itself: its title, 计算 as the author, 工程名称 and 构筑物名称 as the
// subject, the program as its creator.
PageDocumentInfo DocumentInfoOf(const std::string& title, const SheetTitleBlock& titleBlock,
                                const std::string& creator);

PageDocument LayOutSheet(const SheetDocument& sheet, const SheetTitleBlock& titleBlock, const std::string& creator,
                         const SheetPictureItems& picture, const PageFonts& fonts);
