#include "formats/document_types.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace tavo {

namespace {

using enum FileContent;

constexpr std::array kFileTypes = {
    FileType{".ptm", TextModel, DocumentKind::Text, true, "TAVO plain text model (*.ptm)"},
    FileType{".txt", PlainText, DocumentKind::Text, true, "Plain text (*.txt)"},
    FileType{".rtf", RichText, DocumentKind::Text, false, "Rich text (*.rtf)"},
    FileType{".vec", Diagram, DocumentKind::Diagram, true, "TAVO simulation diagram (*.vec)"},
    FileType{".tbl", Table, DocumentKind::Table, true, "TAVO table (*.tbl)"},
    FileType{".stm", Graph, DocumentKind::Graph, true, "TAVO graph (*.stm)"},
    FileType{".bmp", Bitmap, DocumentKind::Graph, true, "Bitmap (*.bmp)"},
    FileType{".png", Png, DocumentKind::Graph, true, "PNG (*.png)"},
    FileType{".xlsx", Workbook, std::nullopt, false, "MS excel (*.xlsx)"},
};

}  // namespace

std::span<const FileType> fileTypes() {
    return kFileTypes;
}

std::string lowerExtension(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos) return {};
    std::string extension(name.substr(dot));
    for (char& c : extension) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return extension;
}

const FileType* fileTypeOf(std::string_view path) {
    const std::string extension = lowerExtension(path);
    const auto found = std::find_if(kFileTypes.begin(), kFileTypes.end(),
                                    [&](const FileType& t) { return t.extension == extension; });
    return found == kFileTypes.end() ? nullptr : &*found;
}

const FileType& fileType(std::string_view extension) {
    const auto found = std::find_if(kFileTypes.begin(), kFileTypes.end(),
                                    [&](const FileType& t) { return t.extension == extension; });
    if (found == kFileTypes.end()) throw std::logic_error("unknown file type");
    return *found;
}

bool holds(std::string_view path, FileContent content) {
    const FileType* type = fileTypeOf(path);
    return type && type->content == content;
}

}  // namespace tavo
