/*
 * Prepares and finishes a run of the sales waybill forms. SaktIzdruku copies the run values into
 * the bound members, reopens the settings and finds the rate; the form then opens its lines, and
 * the callbacks set in the constructor lock the waybill and hand it to the client's exchange.
 * NosutitsApmainai links the print and preview callbacks so that one run does not send twice after
 * printing. The free functions below build the texts, order clauses and rates that the forms
 * print.
 */
#include "documents/izrakstisana/druka/IzrDrukasForma.h"

#include "common/data/Kludas.h"
#include "common/data/Lietotajs.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/numbering/PavadzimjuNumuri.h"
#include "common/output/DrukasSesija.h"
#include "common/output/KlientaApmaina.h"
#include "common/stock/Cenas.h"
#include "documents/izrakstisana/logs/IzrakstisanaDati.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"

#include <cmath>

TIzrDrukasForma::TIzrDrukasForma(db::Connection& db, const QString& name, const QString& caption)
    : TDrukasForma(db, name, caption) {
    Sasaistit("PavadzISN", &PavadzISN);
    Sasaistit("IzsniedzejaVards", &IzsniedzejaVards);
    Sasaistit("LietotajaVards", &LietotajaVards);
    Sasaistit("LietotajaPilnaisVards", &LietotajaPilnaisVards);
    Sasaistit("LietotajaTiesibas", &LietotajaTiesibas);
    // The run value must hold a void* made from a TIzrakstisanaDati*, since the cast back checks
    // nothing. A QVariant of another type that cannot convert gives null, and the form then reads
    // N_ISI itself.
    Sasaistit("IzrDati",
              [this](const QVariant& v) { IzrDati = static_cast<TIzrakstisanaDati*>(v.value<void*>()); });
    N_ISI.setSelectSql(QStringLiteral("SELECT * FROM N_ISI"));
    N_ISI2.setSelectSql(QStringLiteral("SELECT * FROM N_ISI2"));
    // The LEFT JOIN keeps the waybill row when its client is not found; the client's columns are
    // then NULL.
    PZ.setSelectSql(QStringLiteral(
        "SELECT O_PAVOUT.*, N_KLIENT.GNOS KLIENTS, N_KLIENT.ADRESE, N_KLIENT.ADRESE2, N_KLIENT.REGNR, "
        "N_KLIENT.PVNKODS, N_KLIENT.ISBANKA, N_KLIENT.KONTS, N_KLIENT.TELEFONS, N_KLIENT.IDKODS, "
        "N_KLIENT.KLKOMENT, N_KLIENT.MAKSATAJS, N_KLIENT.SPECPVNLIKME, N_KLIENT.ISLICENC ISLICENCSANEM "
        "FROM O_PAVOUT LEFT JOIN N_KLIENT ON N_KLIENT.ISN = O_PAVOUT.ISKLIENT WHERE O_PAVOUT.ISN = :ISN"));
    // A failed lock is reported and does not stop the hand-over below it, because the catch ends
    // before that step.
    BloketPecDrukas = [this] {
        if (Bloket != Bloksana::Nav) {
            // in a transaction of its own: nothing pending in the shared one is committed with the lock
            try {
                Lietotajs l;
                l.LietotajaVards = LietotajaVards;
                l.LietotajaPilnaisVards = LietotajaPilnaisVards;
                l.LietotajaTiesibas = LietotajaTiesibas;
                BloketPavadzimi(Savienojums(), l, PavadzISN,
                                Bloket == Bloksana::ArIznemumu, true);
            } catch (const core::Error& e) {
                FormasKluda(*this, QStringLiteral("BloketIzdrukato"), e.message(), e.detail());
            }
        }
        if (NodotApmainai == Apmaina::PecDrukas) {
            SutitKlientaApmainai(Savienojums(), PavadzISN);
            NosutitsApmainai = true;
        }
    };
    // With PecDrukas this sends only if the print callback has not yet done so in this run.
    // Aizverot ignores the flag and sends at each close.
    QuickRep1.afterPreview = [this] {
        if (NodotApmainai == Apmaina::Aizverot ||
            (NodotApmainai == Apmaina::PecDrukas && !NosutitsApmainai)) {
            SutitKlientaApmainai(Savienojums(), PavadzISN);
            NosutitsApmainai = true;
        }
    };
}

// The binding keeps a raw pointer, so the member must live as long as the form. Binding the same
// name again replaces the earlier binding.
void TIzrDrukasForma::Sasaistit(const char* nosaukums, bool* m) {
    m_saites[QString::fromLatin1(nosaukums)] = [m](const QVariant& v) { *m = v.toBool(); };
}

void TIzrDrukasForma::Sasaistit(const char* nosaukums, int* m) {
    m_saites[QString::fromLatin1(nosaukums)] = [m](const QVariant& v) { *m = v.toInt(); };
}

void TIzrDrukasForma::Sasaistit(const char* nosaukums, QString* m) {
    m_saites[QString::fromLatin1(nosaukums)] = [m](const QVariant& v) { *m = v.toString(); };
}

void TIzrDrukasForma::Sasaistit(const char* nosaukums, double* m) {
    m_saites[QString::fromLatin1(nosaukums)] = [m](const QVariant& v) { *m = v.toDouble(); };
}

void TIzrDrukasForma::Sasaistit(const char* nosaukums, std::function<void(const QVariant&)> pienemt) {
    m_saites[QString::fromLatin1(nosaukums)] = std::move(pienemt);
}

// A name without a run value is skipped, so a member the caller set directly keeps its value.
// Bindings run in the order of their names, not of their registration; one must not rely on
// another having been taken first.
void TIzrDrukasForma::PienemtParametrus() {
    for (const auto& [nosaukums, saite] : m_saites)
        if (const QVariant v = Parametrs(nosaukums); v.isValid()) saite(v);
}

db::Value TIzrDrukasForma::pz(const char* field) const {
    return PZ.isEmpty() ? db::Value() : PZ.value(0, QString::fromLatin1(field));
}

void TIzrDrukasForma::AtvertPavadzimi() {
    PZ.close();
    PZ.setConnection(Savienojums(), &Savienojums().shared());
    PZ.setParam(QStringLiteral("ISN"), PavadzISN);
    PZ.open();
}

// `kartiba` is appended as it is and must begin with a space. Any core::Error at the first open
// leads to the second try, not only an unknown sort column; if the second open fails too, its
// error reaches the caller.
void TIzrDrukasForma::AtvertRinduSql(const QString& sql, const QString& kartiba) {
    ReportSQL.close();
    ReportSQL.setConnection(Savienojums(), &Savienojums().shared());
    ReportSQL.setParam(QStringLiteral("ISN"), PavadzISN);
    ReportSQL.setSelectSql(sql + kartiba);
    try {
        ReportSQL.open();
    } catch (const core::Error&) {
        // a grid column this query lacks costs only the order
        ReportSQL.close();
        ReportSQL.setSelectSql(sql + QStringLiteral(" ORDER BY O_PRCOUT.ISN"));
        ReportSQL.open();
    }
    // The count goes through the rows, so the cursor is put back on the first line before rinda()
    // reads from it.
    ReportSQL.count();
    ReportSQL.first();
}

// The first condition that holds wins, so the print mark goes before the group and both before the
// grid order. Each clause ends in O_PRCOUT.ISN, which keeps lines with equal sort keys in entry
// order. Sorting by group works only in a query that joins N_PRGRUP; otherwise AtvertRinduSql
// falls back to entry order.
QString IzrRinduKartiba(bool pecPazimes, bool pecGrupas, const QString& rindasKartiba) {
    if (pecPazimes) return QStringLiteral(" ORDER BY N_KLPREC.KART_IZR_PZ, O_PRCOUT.ISN");
    if (pecGrupas)
        return QStringLiteral(" ORDER BY N_PRGRUP.KODS, N_PRGRUP.GNOS, N_KLPREC.ARTIKULS, O_PRCOUT.ISN");
    if (const QString k = IzrakstRinduKartiba(rindasKartiba); !k.isEmpty())
        return QStringLiteral(" ORDER BY ") + k + QStringLiteral(", O_PRCOUT.ISN");
    return QStringLiteral(" ORDER BY O_PRCOUT.ISN");
}

// The run values come first because IzrDati, PavadzISN and KurssNoTabulas, all used below, may
// arrive with them. Clearing the flag lets a form that is run again hand over again.
void TIzrDrukasForma::SaktIzdruku() {
    PienemtParametrus();
    NosutitsApmainai = false;
    // the register's settings set keeps its own connection; the form's own ones read on the form's
    if (IzrDati) {
        IzrDati->N_ISI_DB.close();
        IzrDati->N_ISI_DB.open();
    }
    for (db::DataSet* ds : {&N_ISI, &N_ISI2}) {
        // With IzrDati set, N_ISI is not opened, as Isi() reads the register's set in its place.
        if (ds == &N_ISI && IzrDati) continue;
        ds->close();
        ds->setConnection(Savienojums(), &Savienojums().shared());
        ds->open();
    }
    Kurss = PavadzimesKurss(Savienojums(), PavadzISN, &PavadzValuta, KurssNoTabulas);
}

db::Value TIzrDrukasForma::rinda(const char* field) const {
    auto& ds = const_cast<db::DataSet&>(ReportSQL);
    if (!ds.active() || ds.isEmpty()) return {};
    return ds.field(QString::fromLatin1(field)).value();
}

rep::Element* TIzrDrukasForma::el(const char* name) const {
    rep::Element* e = QuickRep1.element(QString::fromLatin1(name));
    if (!e) throw core::Error(FormasVards() + QStringLiteral(": nav elementa ") + QLatin1String(name));
    return e;
}

// The fallback depends on the column being there, not on its value: a NULL in the first settings
// row is returned as NULL and N_ISI2 is not asked.
db::Value TIzrDrukasForma::Isi(const QString& column) const {
    const db::DataSet& isi = IzrDati ? IzrDati->N_ISI_DB : N_ISI;
    if (!isi.isEmpty() && isi.hasField(column)) return isi.value(0, column);
    return Isi2(column);
}

db::Value TIzrDrukasForma::Isi2(const QString& column) const {
    if (!N_ISI2.isEmpty() && N_ISI2.hasField(column)) return N_ISI2.value(0, column);
    return {};
}

rep::Element* ParakstsUnLauks(rep::Band* b, const char* parakstaNos, const QString& paraksts, const char* nos,
                              double x, double y, double parakstaPlatums, double platums, const char* lauks) {
    const QFont f9 = rep::defaultFont(9);
    b->addLabel(QString::fromLatin1(parakstaNos), x, y, parakstaPlatums, 4.5, paraksts)->font = f9;
    // With x = 10 and a caption 25 wide the value starts at 36.
    const double vx = x + parakstaPlatums + 1;
    rep::Element* v =
        lauks ? b->addField(QString::fromLatin1(nos), vx, y, platums, 4.5, QString::fromLatin1(lauks))
              : b->addLabel(QString::fromLatin1(nos), vx, y, platums, 4.5, QString());
    v->font = f9;
    return v;
}

// An unknown waybill gives 1 and leaves *valuta untouched. With `tikaiTabula` the waybill's own
// rate is taken as 0, which forces the table lookup.
double PavadzimesKurss(db::Connection& c, int pavadzime, QString* valuta, bool tikaiTabula) {
    db::Query q(c, QStringLiteral("SELECT PAVADZ_VAL, DATUMS, VAL_KURSS FROM O_PAVOUT WHERE ISN=:ISN"),
                &c.shared());
    q.setParam(u"ISN", pavadzime);
    q.open();
    if (q.eof()) return 1;
    const QString val = q.field(u"PAVADZ_VAL").asString();
    if (valuta) *valuta = val;
    double k = tikaiTabula ? 0.0 : q.field(u"VAL_KURSS").asDouble();
    // Written as a negation so that NaN is caught along with 0 and negative rates. A blank
    // currency needs no lookup and counts as 1.
    if (!(k > 0))
        k = val.trimmed().isEmpty() ? 1 : ValutasKurss(c, val, q.field(u"DATUMS").asDateTime().date());
    return k > 0 ? k : 1;
}

// QString::number ignores the user's locale, so 0.7028 cannot become "0,7028" and split into two
// SQL terms.
QString KurssSql(double kurss) {
    return QString::number(kurss, 'g', 15);
}

void SutitKlientaApmainai(db::Connection& c, int pavadzime) {
    db::Query q(c,
                QStringLiteral("SELECT N_KLIENT.FTP_TIPS, N_KLIENT.FTP_TODIR FROM O_PAVOUT, N_KLIENT WHERE "
                               "O_PAVOUT.ISKLIENT = N_KLIENT.ISN AND O_PAVOUT.ISN = :ISN"),
                &c.shared());
    q.setParam(u"ISN", pavadzime);
    q.open();
    // The inner join gives no row when the waybill or its client is missing, and nothing is sent.
    if (q.eof()) return;
    const int veids = q.field(u"FTP_TIPS").asInt();
    if (veids == 1 || veids == 3) KlientaApmaina().Nodot(pavadzime, veids, q.field(u"FTP_TODIR").asString());
}

QString MasinasTeksts(db::Connection& c, int masina, const QString& soferis) {
    if (masina == 0 || masina == 1) return soferis;
    db::Query q(c, QStringLiteral("SELECT GNOS, REGNR, VALSTS_NR, VADITAJS FROM N_MASINA WHERE ISN=:ISN"),
                &c.shared());
    q.setParam(u"ISN", masina);
    q.open();
    // Without a vehicle row each field reads as empty, so an unknown key also ends in the
    // waybill's own driver text.
    auto f = [&](const char* n) { return q.eof() ? QString() : q.field(QString::fromLatin1(n)).asString(); };
    if (f("GNOS").isEmpty() && f("VALSTS_NR").isEmpty()) return soferis;
    return f("GNOS") + QStringLiteral(" Reģ.Nr.") + f("REGNR") + QStringLiteral(" Auto ") + f("VALSTS_NR") +
           QLatin1Char(' ') + f("VADITAJS");
}

// Returns two lines in either case, goods first and VAT second, so callers can index them.
QStringList PavadzimesKontejumuRindas(db::Connection& c, int pavadzime, bool valuta) {
    db::Transaction* tr = &c.shared();
    db::Query pz(
        c,
        QStringLiteral("SELECT ISNODALA, PREC_DEB, PREC_KRED, PRPVN_DEB, PRPVN_KRED FROM O_PAVOUT WHERE "
                       "ISN=:ISN"),
        tr);
    pz.setParam(u"ISN", pavadzime);
    pz.open();
    auto p = [&](const char* n) {
        return pz.eof() ? QString() : pz.field(QString::fromLatin1(n)).asString();
    };
    // All or nothing: one empty account discards the other three, and both lines come from
    // O_IZRKONTI.
    if (!p("PREC_DEB").isEmpty() && !p("PREC_KRED").isEmpty() && !p("PRPVN_DEB").isEmpty() &&
        !p("PRPVN_KRED").isEmpty())
        return {QStringLiteral("D-") + p("PREC_DEB") + QStringLiteral(" K-") + p("PREC_KRED"),
                QStringLiteral("D-") + p("PRPVN_DEB") + QStringLiteral(" K-") + p("PRPVN_KRED")};
    // the department's own row before the row for all departments
    db::Query k(
        c,
        QStringLiteral("SELECT PARD_18_D, PARD_18_K, PARD_18_PVN, PARDVAL_21_D, PARDVAL_21_K, PARDVAL_21_PVN "
                       "FROM O_IZRKONTI WHERE VISAS_NODALAS='T' OR ISNODALA=:NOD ORDER BY CASE WHEN "
                       "ISNODALA=:NOD THEN 0 ELSE 1 END, ISN"),
        tr);
    // A missing waybill searches with department 0. The ordering puts the department's own row
    // first, and only that first row is read; with no row at all both lines come out as "D- K-".
    k.setParam(u"NOD", pz.eof() ? 0 : pz.field(u"ISNODALA").asInt());
    k.open();
    auto a = [&](const char* n) { return k.eof() ? QString() : k.field(QString::fromLatin1(n)).asString(); };
    // Goods and VAT share this debit account; only the credit side differs between the two lines.
    const char* d = valuta ? "PARDVAL_21_D" : "PARD_18_D";
    return {QStringLiteral("D-") + a(d) + QStringLiteral(" K-") + a(valuta ? "PARDVAL_21_K" : "PARD_18_K"),
            QStringLiteral("D-") + a(d) + QStringLiteral(" K-") +
                a(valuta ? "PARDVAL_21_PVN" : "PARD_18_PVN")};
}

// The order of the tests matters, as each relies on the earlier ones having failed. With a total
// of 31, of which 10 is at 12 % and none in `pvn5`, the first four tests fail and the remainder 21
// is printed after `defPvn`. A total of 15 made of 10 and 5 leaves no remainder and gives " Kopā
// PVN".
QString PvnLikmjuParaksts(double pvnKopa, double pvn5, double pvn12, double likme,
                          const db::Value& pedejaLikme, double defPvn) {
    if (core::sameMoney(pvnKopa, 0))
        return QStringLiteral("PVN ") +
               (pedejaLikme.isNull() ? QString() : core::shortestText(pedejaLikme.toDouble())) +
               QLatin1Char('%');
    if (pvn12 != 0 && core::sameMoney(pvnKopa, pvn12)) return QStringLiteral("PVN 12 % Kopā");
    if (pvn12 == 0 && pvn5 == 0) return QStringLiteral("PVN ") + core::shortestText(likme) + QLatin1Char('%');
    // Differences under 0.01 count as rounding, so a remainder of 0.004 prints no default-rate
    // part.
    if (std::abs(pvnKopa - pvn12 - pvn5) < 0.01) return QStringLiteral(" Kopā PVN");
    return QStringLiteral("PVN ") + core::shortestText(defPvn) + QStringLiteral(" %") +
           core::formatFloat(u"0.00", pvnKopa - pvn12 - pvn5) + QStringLiteral(" Kopā PVN");
}
