/*
 * Works out a minimum stock for goods in each department from the sales of a period and stores it
 * in O_MINIMUMI. The two public functions, one for a single goods item and one for a whole group,
 * ask for the right to edit goods, check the period, and then run the same calculation inside one
 * save scope. The dialog collects the period and coefficient, passes them on, and lists the
 * progress lines it gets back through a callback. Errors from the calculation are shown there and
 * leave the dialog open.
 */
#include "Klasifikatori/preces/MinimumaAprekins.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/ui/Messages.h"
#include "sesija/Kludas.h"
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <cmath>
#include <optional>
#include <tuple>

namespace {

// Equal dates pass and mean a period of one day. The calculation divides by the number of days and
// relies on this check to keep it at 1 or more. An invalid date gets the same message.
void maParbauditPeriodu(const MinimumaParametri& p) {
    if (!p.no.isValid() || !p.lidz.isValid() || p.lidz < p.no)
        throw core::Error(QStringLiteral("Perioda beigu datums ir pirms sākuma datuma !!!"));
}

// Writes one minimum for each department that had sales. For example, a period of 30 days,
// coefficient 1, 4 deliveries, and sales of 2, 4 and 12 on three days: the average is 18 / 3 = 6,
// the day with 12 is left out, 2 + 4 = 6 remains, and 6 / 30 * 30 / 4 = 1.5 is rounded up to 2.
void maPrecei(db::Connection& c, qint64 prece, const MinimumaParametri& p, const MinimumaStatuss& statuss) {
    double piegades = db::scalar<double>(c, QStringLiteral("SELECT PIEGSK FROM N_KLPREC WHERE ISN=:P"),
                                         {{"P", prece}}, 0.0);
    // The value is a divisor below, so goods without a delivery count are treated as having one.
    if (piegades == 0) piegades = 1;
    // daysTo does not count the first day: from the 1st to the 30th it gives 29, and the added 1
    // makes 30.
    const double dienas = p.no.daysTo(p.lidz) + 1;
    std::vector<qint64> nodalas;
    {
        db::Query q(c, QStringLiteral("SELECT ISN FROM N_DEPART WHERE FLAG_3D IS NULL OR FLAG_3D<>'T'"));
        for (q.open(); !q.eof(); q.next())
            nodalas.push_back(q.field(0).asInt64());
    }
    // One query serves all departments. Its parameters are set anew in each round, and it is
    // closed before it is opened again.
    db::Query pard(c,
                   QStringLiteral("SELECT H.DATUMS, SUM(L.DAUDZUMS) FROM O_PAVOUT H JOIN O_PRCOUT L ON "
                                  "L.ISPAVOUT=H.ISN WHERE L.ISPRECE=:P AND H.ISNODALA=:N AND H.DATUMS>=:NO "
                                  "AND H.DATUMS<:LIDZ GROUP BY H.DATUMS"));
    for (const qint64 n : nodalas) {
        // a waybill's time of day does not make another day
        QMap<QDate, double> dienasSummas;
        pard.setParam(u"P", prece);
        pard.setParam(u"N", n);
        pard.setParam(u"NO", QDateTime(p.no, QTime(0, 0)));
        // The upper limit is midnight after the last day and is itself excluded, so a waybill from
        // the afternoon of the last day still counts.
        pard.setParam(u"LIDZ", QDateTime(p.lidz.addDays(1), QTime(0, 0)));
        // The query groups by date and time, so one day can come back as several rows, and they
        // are added up here. A day not yet in the map starts from 0.
        for (pard.open(); !pard.eof(); pard.next())
            dienasSummas[pard.field(0).asDate()] += pard.field(1).asDouble();
        pard.close();
        double kopa = 0;
        for (const double s : dienasSummas)
            kopa += s;
        // The callback may be empty, and calling an empty std::function throws, hence the test.
        // This line is reported even for a department without sales.
        if (statuss)
            statuss(QStringLiteral("Realizēts kopā %1 dienas=%2")
                        .arg(QString::number(kopa, 'f', 2))
                        .arg(dienasSummas.size()));
        // Avoids dividing by zero days. A department without sales gets nothing written, so a
        // minimum stored earlier stays.
        if (dienasSummas.isEmpty()) continue;
        // This average is over the days that had sales, while the minimum below is spread over all
        // calendar days of the period.
        const double videjais = std::ceil(kopa / dienasSummas.size());
        // days of exceptional sales above the average are left out
        double baze = 0;
        // The lowest day can never exceed the average, so at least one day remains.
        for (const double s : dienasSummas)
            if (s <= videjais) baze += s;
        const double minimums = std::ceil(p.koeficents * baze / dienas * 30 / piegades);
        if (statuss) statuss(QStringLiteral("Vidējais %1").arg(QString::number(minimums, 'f', 2)));
        db::Query u(c, QStringLiteral("UPDATE O_MINIMUMI SET DAUDZUMS=:D WHERE ISPRECE=:P AND ISNODALA=:N"));
        u.setParams({{"D", minimums}, {"P", prece}, {"N", n}});
        u.exec();
        // No row changed means the pair of goods and department has no minimum yet, so one is
        // inserted.
        if (u.rowsAffected() == 0) {
            db::Query i(c, QStringLiteral(
                               "INSERT INTO O_MINIMUMI (DAUDZUMS, ISPRECE, ISNODALA) VALUES (:D, :P, :N)"));
            i.setParams({{"D", minimums}, {"P", prece}, {"N", n}});
            i.exec();
        }
    }
}

} // namespace

// The right and the period are checked before the save scope opens, so a refusal there touches no
// data. An exception from the calculation skips commit().
void AprekinatMinimumu(db::Connection& c, const Lietotajs& l, qint64 prece, const MinimumaParametri& p,
                       const MinimumaStatuss& statuss) {
    PrasitTiesibas(l, RakstitajaVeids::Preces, Darbiba::Labot);
    maParbauditPeriodu(p);
    db::SaveScope save(c, db::SaveScope::Part);
    maPrecei(c, prece, p, statuss);
    save.commit();
}

// The whole group shares one commit: if one goods item fails, commit() is not reached for the
// others either. The goods are read into a list first, so that query is finished before the
// writing starts. A group without goods writes nothing.
void AprekinatMinimumuGrupai(db::Connection& c, const Lietotajs& l, qint64 grupa, const MinimumaParametri& p,
                             const MinimumaStatuss& statuss) {
    PrasitTiesibas(l, RakstitajaVeids::Preces, Darbiba::Labot);
    maParbauditPeriodu(p);
    std::vector<qint64> preces;
    {
        db::Query q(c, QStringLiteral("SELECT ISN FROM N_KLPREC WHERE ISPRGRUPA=:G"));
        q.setParam(u"G", grupa);
        for (q.open(); !q.eof(); q.next())
            preces.push_back(q.field(0).asInt64());
    }
    db::SaveScope save(c, db::SaveScope::Part);
    for (const qint64 prece : preces)
        maPrecei(c, prece, p, statuss);
    save.commit();
}

TMinimumaAprekins::TMinimumaAprekins(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("MinimumaAprekins")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Minimuma aprēķins"));
    auto* l = new QGridLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Laika periods :"), this), 0, 0);
    const QDate sodien = core::today();
    const QDate sakums(sodien.year(), sodien.month(), 1);
    int kol = 1;
    // Each tuple carries the address of a member pointer, so the loop creates the date field and
    // stores it in its member in one go.
    for (auto [e, vards, datums] : {std::tuple{&dtDatNo, "dtDatNo", sakums},
                                    std::tuple{&dtDatLidz, "dtDatLidz", sakums.addMonths(1)}}) {
        *e = new QDateEdit(datums, this);
        (*e)->setObjectName(QLatin1String(vards));
        (*e)->setCalendarPopup(true);
        (*e)->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        l->addWidget(*e, 0, kol++);
    }
    l->addWidget(new QLabel(QStringLiteral("Koeficents"), this), 1, 0);
    shKoefic = new QLineEdit(QStringLiteral("1"), this);
    shKoefic->setObjectName(QStringLiteral("shKoefic"));
    l->addWidget(shKoefic, 1, 1);
    lstStatuss = new QListWidget(this);
    lstStatuss->setObjectName(QStringLiteral("lstStatuss"));
    l->addWidget(lstStatuss, 2, 0, 1, 3);
    // A null handler marks the close button, which rejects the dialog and needs no right to edit
    // goods.
    const std::tuple<const char*, const char*, void (TMinimumaAprekins::*)()> pogas[] = {
        {"btRekinat1Precei", "Rēķināt vienai precei", &TMinimumaAprekins::btRekinat1PreceiClick},
        {"btRekinatGrupai", "Rēķināt preču grupai", &TMinimumaAprekins::btRekinatGrupaiClick},
        {"btClose", "Aizvērt", nullptr}};
    kol = 0;
    for (const auto& [vards, teksts, f] : pogas) {
        auto* b = new QPushButton(QString::fromUtf8(teksts), this);
        b->setObjectName(QLatin1String(vards));
        // `f = f` makes a copy for the lambda, as C++17 does not let a structured binding be
        // captured by its plain name.
        if (f)
            connect(b, &QPushButton::clicked, this, [this, f = f] { (this->*f)(); });
        else
            connect(b, &QPushButton::clicked, this, [this] { reject(); });
        l->addWidget(b, 3, kol++);
        // the recounts write the goods' minimums: offered to whom may edit goods
        if (f) b->setEnabled(VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Preces, Darbiba::Labot));
    }
    TranslateForm(this);
}

void TMinimumaAprekins::btRekinat1PreceiClick() {
    rekinat(false);
}

void TMinimumaAprekins::btRekinatGrupaiClick() {
    rekinat(true);
}

// Runs the recount for Grupa or for Prece. The coefficient, the right and the confirmation are
// settled first, and any of them can end the call with nothing calculated. The period is not
// checked here: the data functions do it, and their error is shown below.
void TMinimumaAprekins::rekinat(bool grupai) {
    const std::optional<double> k = core::parseNumber(shKoefic->text().trimmed());
    if (!k) {
        ui::msg().show(TranslateLine(QStringLiteral("MinimumaAprekins"),
                                     QStringLiteral("Navkorektskoeficents1"),
                                     QStringLiteral("Nav korekts koeficents !!!")));
        return;
    }
    // refused before anything is asked: the recount's data code refuses the same
    if (!VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Preces, Darbiba::Labot)) {
        ui::msg().show(AtteikumaZina(RakstitajaVeids::Preces, Darbiba::Labot));
        return;
    }
    // No is the default answer, so stored minimums are not overwritten by a careless key press.
    if (ui::msg().ask(TranslateLine(QStringLiteral("MinimumaAprekins"),
                                    QStringLiteral("btRekinat1PreceiClickQ1"),
                                    QStringLiteral("Vai tiešām vēlaties pārrēķināt minimumus ?")),
                      QString(), ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    const MinimumaParametri p{dtDatNo->date(), dtDatLidz->date(), *k};
    // The lines are appended to what is already listed, so a second attempt in the same dialog
    // adds to the first one's lines.
    auto statuss = [this](const QString& r) { lstStatuss->addItem(r); };
    try {
        if (grupai)
            AprekinatMinimumuGrupai(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), Grupa, p, statuss);
        else
            AprekinatMinimumu(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), Prece, p, statuss);
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return;
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("TMinimumaAprekins::rekinat"), QString::fromUtf8(e.what()));
        return;
    }
    ui::msg().show(TranslateLine(QStringLiteral("MinimumaAprekins"), QStringLiteral("btRekinat1PreceiClick1"),
                                 QStringLiteral("Minimums aprēķināts !!!")));
    // Reached only after a successful recount. Both error branches return earlier, so the period
    // or coefficient can be corrected and tried again.
    accept();
}
