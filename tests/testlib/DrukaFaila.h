#pragma once
#include "common/output/DrukasFormas.h"

#include <QScopeGuard>
#include <QString>
#include <gtest/gtest.h>

namespace testlib {

// While the returned guard lives, every form the program makes by that name prints into the PDF file
// instead of a printer, as a clerk's print goes to a file printer; then the name makes its form as
// before.
inline auto drukaFaila(const QString& vards, const QString& pdf) {
    const DrukasFormasVeidotajs* bija = ProgrammasDrukasFormas().atrast(vards);
    EXPECT_NE(bija, nullptr) << vards.toStdString();
    const DrukasFormasVeidotajs vecais = bija ? *bija : DrukasFormasVeidotajs{};
    ProgrammasDrukasFormas().registret(vards, [vecais, pdf](db::Connection& c) {
        std::unique_ptr<TDrukasForma> f = vecais ? vecais(c) : nullptr;
        if (f) f->QuickRep1.printer.outputFile = pdf;
        return f;
    });
    return qScopeGuard([vards, vecais] {
        if (vecais) ProgrammasDrukasFormas().registret(vards, vecais);
    });
}

} // namespace testlib
