/*
 * Runs the database's stored procedures for stock quantities and document totals, passing
 * arguments under the procedures' own parameter names and reading the outputs back as doubles. The
 * ones that change data return nothing; the ones that ask return a number or a small struct of
 * totals. No call here commits, so what a procedure wrote lasts only if the caller commits the
 * shared transaction.
 */
#include "common/data/Proceduras.h"
#include "common/data/DarbaSledzene.h"
#include "platform/db/DbError.h"
#include "platform/db/Sql.h"

namespace {
// The output's name comes from the caller because the procedures differ: the PRECVALID family
// answers in ATLIKUMS, APGROZDAUDZ in DAUDZUMS.
double atlikums(db::Connection& c, const char* procedura, const db::Params& in, const char* izeja) {
    return db::execProcedure(c, QString::fromLatin1(procedura), in)
        .value(QString::fromLatin1(izeja))
        .toDouble();
}
} // namespace

void UpdateTekAtlik(db::Connection& c, int prece, int nodala, double daudzums, const QString& nelegaliz,
                    int flag) {
    try {
        db::execProcedure(c, QStringLiteral("UPDATETEKATLIK"),
                          {{"ISPRECE", prece},
                           {"ISNODALA", nodala},
                           {"DAUDZUMS", daudzums},
                           {"NELEGALIZ", nelegaliz},
                           {"FLAG", flag}});
    } catch (const db::Error& e) {
        // The connection and the error go here first. If this call returns, the bare throw passes
        // on the same db::Error, so a failed stock change never looks like a done one.
        AizturetasFirmasAtteikums(c, e);
        throw;
    }
}

void TekAtlikProcOptimiz(db::Connection& c, int nodala) {
    db::execProcedure(c, QStringLiteral("TEKATLPROCOPTIMIZ"), {{"ISNODALA", nodala}});
}

void UpdSanPavSum(db::Connection& c, int pavadzime) {
    db::execProcedure(c, QStringLiteral("UPD_O_PAVADZ_SUM"), {{"ISPAVADZ", pavadzime}});
}

void UpdIzrakstPavSum(db::Connection& c, int pavadzime) {
    db::execProcedure(c, QStringLiteral("UPD_O_PAVOUT_SUM"), {{"ISPAVOUT", pavadzime}});
}

double PrecValid(db::Connection& c, int prece, int nodala, const QDate& datums) {
    return atlikums(c, "PRECVALID", {{"ISPRECE", prece}, {"ISDEPART", nodala}, {"DATUMS", datums}},
                    "ATLIKUMS");
}

double PrecValidApstiprin(db::Connection& c, int prece, int nodala, const QDate& datums) {
    return atlikums(c, "PRECVALIDAPST", {{"ISPRECE", prece}, {"ISDEPART", nodala}, {"DATUMS", datums}},
                    "ATLIKUMS");
}

double PrecValidNeapstiprin(db::Connection& c, int prece, int nodala, const QDate& datums) {
    return atlikums(c, "PRECVALIDNEAP", {{"ISPRECE", prece}, {"ISDEPART", nodala}, {"DATUMS", datums}},
                    "ATLIKUMS");
}

double PrecValidSert(db::Connection& c, int prece, int nodala, int sertifikats, const QDate& datums) {
    return atlikums(c, "PRECVALIDSERT",
                    {{"ISPRECE", prece}, {"ISDEPART", nodala}, {"ISSERTIF", sertifikats}, {"DATUMS", datums}},
                    "ATLIKUMS");
}

double ApgrozDaudz(db::Connection& c, int prece, int nodala, const QDate& datums) {
    // The department is ISNODALA here but ISDEPART in the PRECVALID calls; the names are the
    // procedures' own and can't be made alike on this side only.
    return atlikums(c, "APGROZDAUDZ", {{"ISPRECE", prece}, {"ISNODALA", nodala}, {"DATUMS", datums}},
                    "DAUDZUMS");
}

ParcenosanasSummas ParcenPavSum(db::Connection& c, qint64 akts, db::Transaction* tr) {
    const db::ProcResult r = db::execProcedure(c, QStringLiteral("PARCENPAVSUM"), {{"ISN", akts}}, tr);
    // The values fill the struct by position, ArPvn first and then Pvn; both are doubles, so a
    // swap would compile.
    return {r.value(u"ARPVN").toDouble(), r.value(u"PVN").toDouble()};
}

IzrakstisanasSummas IzrPavSum(db::Connection& c, int pavadzime) {
    const db::ProcResult r = db::execProcedure(c, QStringLiteral("IZRPAVSUM"), {{"ISN", pavadzime}});
    return {r.value(u"BEZPVN").toDouble(), r.value(u"PVN").toDouble(), r.value(u"ATLAIDE").toDouble(),
            r.value(u"ATLAIDARPVN").toDouble()};
}
