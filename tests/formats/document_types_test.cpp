#include <gtest/gtest.h>

#include "formats/document_types.h"

using namespace tavo;

namespace {

struct TypeCase {
    const char* path;
    std::optional<FileContent> content;  // nothing: no type TAVO knows
    std::optional<DocumentKind> window;
    bool opens;
};

class DocumentTypesTest : public testing::TestWithParam<TypeCase> {};

TEST_P(DocumentTypesTest, TheExtensionAloneDecides) {
    const TypeCase& c = GetParam();
    const FileType* type = fileTypeOf(c.path);
    ASSERT_EQ(type != nullptr, c.content.has_value()) << c.path;
    if (!type) return;
    EXPECT_EQ(type->content, *c.content) << c.path;
    EXPECT_EQ(type->window, c.window) << c.path;
    EXPECT_EQ(type->opens, c.opens) << c.path;
}

INSTANTIATE_TEST_SUITE_P(
    Names, DocumentTypesTest,
    testing::Values(TypeCase{"/data/model.ptm", FileContent::TextModel, DocumentKind::Text, true},
                    TypeCase{"/data/MODEL.PTM", FileContent::TextModel, DocumentKind::Text, true},
                    TypeCase{"notes.Txt", FileContent::PlainText, DocumentKind::Text, true},
                    // Rich text opens in a text window only from the command line.
                    TypeCase{"report.rtf", FileContent::RichText, DocumentKind::Text, false},
                    TypeCase{"Sơ đồ.VEC", FileContent::Diagram, DocumentKind::Diagram, true},
                    TypeCase{"results.tbl", FileContent::Table, DocumentKind::Table, true},
                    TypeCase{"g.stm", FileContent::Graph, DocumentKind::Graph, true},
                    TypeCase{"g.bmp", FileContent::Bitmap, DocumentKind::Graph, true},
                    TypeCase{"g.PNG", FileContent::Png, DocumentKind::Graph, true},
                    TypeCase{"book.xlsx", FileContent::Workbook, std::nullopt, false},
                    TypeCase{"book.xls", std::nullopt, std::nullopt, false},
                    TypeCase{"model.ptm.bak", std::nullopt, std::nullopt, false},
                    // A dot in a folder's name is not the file's extension.
                    TypeCase{"/data/v1.vec/model", std::nullopt, std::nullopt, false},
                    TypeCase{"model", std::nullopt, std::nullopt, false},
                    TypeCase{"", std::nullopt, std::nullopt, false}));

TEST(DocumentTypesTest, EveryExtensionIsListedOnceAndNamedInItsFilter) {
    for (const FileType& type : fileTypes()) {
        EXPECT_EQ(&fileType(type.extension), &type) << type.extension;
        EXPECT_NE(type.filter.find("(*" + std::string(type.extension) + ")"),
                  std::string_view::npos)
            << type.filter;
        EXPECT_EQ(lowerExtension(type.extension), type.extension);
    }
}

}  // namespace
