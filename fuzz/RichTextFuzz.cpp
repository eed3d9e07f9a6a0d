// The formula renderer on any text, as every screen and the checker's input
// line use it: every character is kept with one format of its own, and the
// RTF serialisation never fails.
#include "FuzzSupport.h"

#include "app/FormulaRichText.h"

#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 2000)
        return 0;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const FormulaRichText& rich : {FormulaToRtf(text), CheckerInputToRtf(text)}) {
        if (rich.Text() != text || rich.Formats().size() != static_cast<std::size_t>(text.size()) ||
            rich.FormatCodes().size() != text.size())
            FuzzFail("the rendering lost or added characters");
        (void)rich.ToRtf();
    }
    return 0;
}
