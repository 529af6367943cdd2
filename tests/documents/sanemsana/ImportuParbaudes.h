#pragma once
#include "common/stock/TekAtlikumi.h"
#include "platform/core/Error.h"
#include <QString>
#include <functional>
#include <gtest/gtest.h>

// The current stock (as `tekosais` reads it) equals a rebuild from the documents.
inline void ImportaAtlikumiSaskan(const std::function<QString()>& tekosais) {
    const QString pec = tekosais();
    PrarekinatTekAtlikumus();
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
