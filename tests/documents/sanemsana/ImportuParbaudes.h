#pragma once
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Error.h"
#include "platform/ui/Busy.h"
#include "sesija/Vaicajumi.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <QString>
#include <functional>
#include <gtest/gtest.h>

// The current stock (as `tekosais` reads it) equals a rebuild from the documents.
inline void ImportaAtlikumiSaskan(TMainFormDati& sesija, const std::function<QString()>& tekosais) {
    const QString pec = tekosais();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(sesija), sesija.TRAN_APREKINS());
    EXPECT_EQ(pec, tekosais());
}

// A bad file: `darbs` gives one message holding `zinasDala`, and the dump stays as it was.
inline void ImportsNekoNeraksta(const std::function<QString()>& izraksts, const std::function<void()>& darbs,
                                const QString& zinasDala) {
    const QString pirms = izraksts();
    try {
        darbs();
        ADD_FAILURE() << "no message for " << zinasDala.toStdString();
    } catch (const core::Error& e) {
        EXPECT_TRUE(e.message().contains(zinasDala)) << e.message().toStdString();
    }
    EXPECT_EQ(pirms, izraksts());
}

// Stopped after `soli` rows, an import throws core::Cancelled and leaves every table as it was.
inline void ImportsApturets(db::Connection& c, const std::function<void(ui::IProgress&)>& darbs, int soli) {
    const testlib::TabuluNospiedums bija = testlib::nospiedums(c);
    ui::RecordingProgress p;
    p.cancelAfter = soli;
    EXPECT_THROW(darbs(p), core::Cancelled);
    EXPECT_EQ(p.steps, soli);
    EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c)), QStringList());
}
