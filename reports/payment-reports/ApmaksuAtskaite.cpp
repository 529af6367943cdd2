/*
 * Supplies the SQL pieces and options that payment reports share: amount, period, day, direction,
 * payment type and the columns a selection may use. Options arrive by name through Opcija and
 * steer both the text pieces and Parametri, so they must be set before either is used.
 */
#include "reports/payment-reports/ApmaksuAtskaite.h"

#include "common/data/Kludas.h"
#include "common/data/Valodas.h"
#include "common/output/DrukasSesija.h"

TPrApmaksuAtskaite::TPrApmaksuAtskaite(db::Connection& db, const QString& name, const QString& caption)
    : TPrAtskaite(db, name, caption) {}

QString TPrApmaksuAtskaite::Summa() {
    // Either part may be NULL, and NULL in a sum makes the whole NULL: 100 and NULL count as 100.
    return QStringLiteral("(COALESCE(O_APMAKS.APMAKS_SUM, 0) + COALESCE(O_APMAKS.PARPALIKUM, 0))");
}

QString TPrApmaksuAtskaite::Periods() {
    // The end is exclusive, so payments at any hour of the last day count without a time of
    // 23:59:59.
    return QStringLiteral("O_APMAKS.APMAKS_DAT >= :DATNO AND O_APMAKS.APMAKS_DAT < :DATBEIGAS");
}

QString TPrApmaksuAtskaite::Diena(const QString& k) {
    // Cuts the time off by rebuilding the date from its parts, so rows of one day group together:
    // 5 September 2022 14:30 becomes '2022-9-5', midnight.
    return QStringLiteral(
               "CAST(EXTRACT(YEAR FROM %1) || '-' || EXTRACT(MONTH FROM %1) || '-' || EXTRACT(DAY FROM "
               "%1) AS TIMESTAMP)")
        .arg(k);
}

QString TPrApmaksuAtskaite::Virziens() const {
    // Any value other than 1 selects direction 2; there is no setting for both.
    return SanemIzr == 1 ? QStringLiteral(" AND O_APMAKS.SANEM_IZR = 1")
                         : QStringLiteral(" AND O_APMAKS.SANEM_IZR = 2");
}

QString TPrApmaksuAtskaite::Veids() const {
    // -1 means every payment type. Parametri tests the same value, so :APMVEIDS is bound exactly
    // when this text names it.
    return ApmVeidsISN == -1 ? QString() : QStringLiteral(" AND O_APMAKS.ISAPMAKSVEIDS = :APMVEIDS");
}

db::ColumnList TPrApmaksuAtskaite::Kolonnas() const {
    db::ColumnList k;
    // Department and agent stand under a bare and a qualified name, so conditions written either
    // way find the same column.
    k.add(QStringLiteral("ISNODALA"), QStringLiteral("O_APMAKS.ISNODALA"))
        .add(QStringLiteral("O_APMAKS.ISNODALA"), QStringLiteral("O_APMAKS.ISNODALA"))
        .add(QStringLiteral("ISKLIENT"), QStringLiteral("O_APMAKS.ISKLIENT"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"))
        .add(QStringLiteral("ISAGENTS"), QStringLiteral("O_APMAKS.ISAGENTS"))
        .add(QStringLiteral("O_APMAKS.ISAGENTS"), QStringLiteral("O_APMAKS.ISAGENTS"))
        .add(QStringLiteral("N_KLIENT.ISKLAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"));
    return k;
}

std::vector<const db::Condition*> TPrApmaksuAtskaite::Nosacijumi() const {
    return {&NodaluWhere, &KlGrupuWhere, &KlientuWhere, &AgentuWhere};
}

void TPrApmaksuAtskaite::Parametri() {
    ReportSQL.setParam(QStringLiteral("DATNO"), QDateTime(DatumsNo, QTime(0, 0)));
    ReportSQL.setParam(QStringLiteral("DATBEIGAS"), Beigas());
    if (ApmVeidsISN != -1) ReportSQL.setParam(QStringLiteral("APMVEIDS"), ApmVeidsISN);
}

// False tells the caller that the name is not one of these three; nothing is changed then.
bool TPrApmaksuAtskaite::Opcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("Apstiprinasana"))
        Apstiprinasana = v.toInt();
    else if (n == QLatin1String("SanemIzr"))
        SanemIzr = v.toInt();
    else if (n == QLatin1String("ApmVeidsISN"))
        ApmVeidsISN = v.toInt();
    else
        return false;
    return true;
}

// A failing query is told through the error handler, the engine's words stored with it and kept off
// the screen; the preview then shows no pages.
void TPrApmaksuAtskaite::VaicajumaKluda(const QString& kluda) {
    MyErrorHandle(Savienojums(), FormasLietotajs(*this).LietotajaVards,
                  QLatin1Char('T') + FormasVards() + QStringLiteral("::QuickRep1BeforePrint"),
                  TranslateLine(FormasVards(), QStringLiteral("QuickRep1BeforePrint1"),
                                QStringLiteral("Nevaru izveidot atskaiti !!!")),
                  kluda);
}
