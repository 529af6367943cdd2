/*
 * Fills the program-wide print form registry with the declarations' forms, each under a string
 * name and with a small factory. A factory runs only when its form is asked for: it takes the
 * database connection given then and returns a new form owned by the caller. The title pages of
 * the four Intrastat kinds share one class and are registered from a table, while the other forms
 * have a class each.
 */
#include "reports/declarations/DeklaracijuLogi.h"

#include "common/data/LoguRegistrs.h"
#include "common/output/DrukasFormas.h"
#include "reports/declarations/PrAlkoholaApriteForm.h"
#include "reports/declarations/PrAlusApriteForm.h"
#include "reports/declarations/PrIntrastatForm.h"
#include "reports/declarations/PrPVNAtskaiteForm.h"
#include "reports/declarations/PrPVN_1_1000Form.h"
#include "reports/declarations/PrPVN_2_1000Form.h"
#include "reports/declarations/PrPVN_3_1000Form.h"
#include "reports/declarations/PrTabakasApriteForm.h"

void RegistretDeklaracijuLogus(LoguRegistrs&) {
    DrukasFormuRegistrs& d = ProgrammasDrukasFormas();
    // The name is the key the hubs ask by, so a change to it here must be made at the callers too;
    // the compiler does not check that the two agree.
    d.registret(QStringLiteral("PrIntrastat1AIeved"),
                [](db::Connection& c) { return std::make_unique<TPrIntrastat1AIeved>(c); });
    d.registret(QStringLiteral("PrIntrastat1BIeved"),
                [](db::Connection& c) { return std::make_unique<TPrIntrastat1BIeved>(c); });
    d.registret(QStringLiteral("PrIntrastat2AIzved"),
                [](db::Connection& c) { return std::make_unique<TPrIntrastat2AIzved>(c); });
    d.registret(QStringLiteral("PrIntrastat2BIzved"),
                [](db::Connection& c) { return std::make_unique<TPrIntrastat2BIzved>(c); });
    d.registret(QStringLiteral("PrPVNAtskaite"),
                [](db::Connection& c) { return std::make_unique<TPrPVNAtskaite>(c); });
    d.registret(QStringLiteral("PrPVN_1_1000"),
                [](db::Connection& c) { return std::make_unique<TPrPVN_1_1000>(c); });
    d.registret(QStringLiteral("PrPVN_2_1000"),
                [](db::Connection& c) { return std::make_unique<TPrPVN_2_1000>(c); });
    d.registret(QStringLiteral("PrPVN_3_1000"),
                [](db::Connection& c) { return std::make_unique<TPrPVN_3_1000>(c); });
    d.registret(QStringLiteral("PrTabakasAprite"),
                [](db::Connection& c) { return std::make_unique<TPrTabakasAprite>(c); });
    d.registret(QStringLiteral("PrAlusAprite"),
                [](db::Connection& c) { return std::make_unique<TPrAlusAprite>(c); });
    d.registret(QStringLiteral("PrAlkoholaAprite"),
                [](db::Connection& c) { return std::make_unique<TPrAlkoholaAprite>(c); });
    // One title class serves four names, so the kind is paired with the name here and both reach
    // the constructor.
    const std::pair<const char*, IntrastatVeids> tituli[] = {
        {"PrIntrastat1AIevedTitle", IntrastatVeids::Ieved1A},
        {"PrIntrastat1BIevedTitle", IntrastatVeids::Ieved1B},
        {"PrIntrastat2AIzvedTitle", IntrastatVeids::Izved2A},
        {"PrIntrastat2BIzvedTitle", IntrastatVeids::Izved2B}};
    for (const auto& [vards, veids] : tituli) {
        // The factory outlives this loop and its local table, so it captures its own copies of the
        // name and the kind; a capture by reference would dangle by the time the form is made.
        const QString v = QString::fromLatin1(vards);
        const IntrastatVeids k = veids;
        d.registret(v, [v, k](db::Connection& c) { return std::make_unique<TPrIntrastatTitle>(c, k, v); });
    }
}

ZOVADE_LOGI(reports_declarations, &RegistretDeklaracijuLogus);
