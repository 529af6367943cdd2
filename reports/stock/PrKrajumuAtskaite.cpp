#include "reports/stock/PrKrajumuAtskaite.h"

#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/output/DrukasSesija.h"
#include "platform/core/DayNumber.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"

#include <QDateTime>
#include <cmath>

TPrKrajumuAtskaite::TPrKrajumuAtskaite(db::Connection& db, const QString& name, const QString& caption,
                                       bool arStatusu)
    : TPrAtskaite(db, name, caption) {
    // a run without rows leaves its workbook too, so no older file is taken for this run's
    EksportsArTuksu = true;
    // the firm, its registration number and the status above the title
    QRBand5->height = 22;
    rep::Element* virsraksts = QRBand5->element(QStringLiteral("QRSysData3"));
    virsraksts->top = 16;
    virsraksts->align = Qt::AlignLeft;
    virsraksts->font = rep::defaultFont(11, true);
    virsraksts->font.setItalic(true);
    QRBand5->addLabel(QStringLiteral("QRLabel20"), 0, 4, 110, 4, QStringLiteral("ISIREGNR"))->onPrint =
        [this](QString& t) { t = QStringLiteral("Reģ. Nr ") + FormasFirma(*this).ISIREGNR; };
    if (arStatusu) {
        QRBand5->addLabel(QStringLiteral("lbStatuss"), 0, 9, 18, 4, QStringLiteral("Statuss :"));
        shKartinaStatuss = QRBand5->addLabel(QStringLiteral("shKartinaStatuss"), 18, 9, 92, 4, {});
        QRBand5->addLabel(QStringLiteral("lbApstiprinu"), 120, 9, 25, 4, QStringLiteral("Apstiprinu :"));
        QRBand5->addLabel(QStringLiteral("lbApstiprinu1"), 145, 9, 45, 4,
                          QStringLiteral("__________________"));
        QRBand5->addLabel(QStringLiteral("lbApstiprinu2"), 145, 13, 45, 4,
                          QStringLiteral("__________________"));
    }
    // the stock reports take no client selection: its line goes and the lines below move up
    const rep::Element* klienti = QuickRep1.element(QStringLiteral("KlientuAtlase"));
    const double y = klienti->top;
    for (const std::unique_ptr<rep::Element>& e : QRBand1->elements()) {
        if (e->name.startsWith(QLatin1String("KlientuAtlase")))
            e->enabled = false;
        else if (e->top > y)
            e->top -= 4.5;
    }
    QRBand1->height -= 4.5;
}

QString TPrKrajumuAtskaite::ArtikulaKolonna(const QString& nr) {
    bool ok = false;
    const int n = nr.trimmed().toInt(&ok);
    if (!ok || n <= 1 || n > 7) return QStringLiteral("N_KLPREC.ARTIKULS");
    return QStringLiteral("N_KLPREC.ARTIKULS%1").arg(n);
}

QString TPrKrajumuAtskaite::PrecuKartosana(int kartosana) {
    if (kartosana == 0) return QStringLiteral(" ORDER BY N_KLPREC.ARTIKULS, N_KLPREC.GNOS");
    if (kartosana == 2) return QStringLiteral(" ORDER BY N_PRGRUP.GNOS, N_KLPREC.GNOS");
    return QStringLiteral(" ORDER BY N_KLPREC.GNOS, N_KLPREC.ARTIKULS");
}

QString TPrKrajumuAtskaite::CenasKolonna(const QString& nr) {
    bool ok = false;
    const int n = nr.trimmed().toInt(&ok);
    return QStringLiteral("N_KLPREC.PARDCENA%1").arg(ok && n >= 1 && n <= 16 ? n : 1);
}

bool TPrKrajumuAtskaite::Opcija(const QString& nosaukums, const QVariant& vertiba) {
    const struct {
        const char* vards;
        bool* karogs;
    } karogi[] = {{"TikaiNeaktivas", &TikaiNeaktivas},       {"NeraditDaudzumu", &NeraditDaudzumu},
                  {"TikaiNegativie", &TikaiNegativie},       {"NemtTekAtlikumus", &NemtTekAtlikumus},
                  {"BezOptimizacijas", &BezOptimizacijas},   {"OtraisArtikuls", &OtraisArtikuls},
                  {"TikaiNesakritosie", &TikaiNesakritosie}, {"NeraditNulles", &NeraditNulles}};
    for (const auto& k : karogi)
        if (nosaukums == QLatin1String(k.vards)) {
            *k.karogs = vertiba.toBool();
            return true;
        }
    if (nosaukums == QLatin1String("Apstiprinasana"))
        Apstiprinasana = vertiba.toInt();
    else if (nosaukums == QLatin1String("AtskaitesVeids"))
        AtskaitesVeids = vertiba.toInt();
    else if (nosaukums == QLatin1String("AktaNr"))
        AktaNr = vertiba.toString().left(20);
    else if (nosaukums == QLatin1String("AktaDatums"))
        AktaDatums = vertiba.toDate();
    else if (nosaukums == QLatin1String("CenuTips"))
        CenuTips = vertiba.toInt();
    else if (nosaukums == QLatin1String("CenasNr"))
        CenasNr = vertiba.toString();
    else if (nosaukums == QLatin1String("ArtikulaNr"))
        ArtikulaNr = vertiba.toString();
    else if (nosaukums == QLatin1String("NodaluIsn")) {
        NodaluIsn.clear();
        for (const QVariant& v : vertiba.toList())
            NodaluIsn << v.toInt();
    } else
        return false;
    return true;
}

std::vector<const db::Condition*> TPrKrajumuAtskaite::Nosacijumi() const {
    return {&NodaluWhere,       &PrecuGrupuWhere,   &PiegadatajuWhere, &PrecuWhere,
            &Papild1GrupuWhere, &Papild2GrupuWhere, &Papild3GrupuWhere};
}

db::ColumnList TPrKrajumuAtskaite::KrajumuKolonnas(const QString& nodala) {
    db::ColumnList k;
    for (const char* n : {"ISNODALA", "O_TEKATLIK.ISNODALA", "O_ATGPAV.ISNODALA"})
        k.add(QString::fromLatin1(n), nodala);
    k.add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("ISPRECE"), QStringLiteral("N_KLPREC.ISN"))
        .add(QStringLiteral("N_KLPREC.ISN"), QStringLiteral("N_KLPREC.ISN"))
        .add(QStringLiteral("ISPRKLIENT"), QStringLiteral("N_KLPREC.ISPRKLIENT"));
    for (int i = 1; i <= 3; ++i)
        k.add(QStringLiteral("N_KLPREC.ISPAPILDGRUP%1").arg(i),
              QStringLiteral("N_KLPREC.ISPAPILDGRUP%1").arg(i));
    return k;
}

db::ColumnList TPrKrajumuAtskaite::Kolonnas() const {
    return KrajumuKolonnas(NodalasKolonna());
}

QString TPrKrajumuAtskaite::NodaluNosacijums(const QString& kolonna, const QString& saite) const {
    if (NodaluWhere.isEmpty()) return {};
    db::ColumnList k;
    for (const char* n : {"ISNODALA", "O_TEKATLIK.ISNODALA", "O_ATGPAV.ISNODALA"})
        k.add(QString::fromLatin1(n), kolonna);
    return saite + NodaluWhere.sql(k);
}

QList<QPair<int, QString>> TPrKrajumuAtskaite::NodaluKolonnas(int skaits) {
    db::Query q(Savienojums(),
                QStringLiteral("SELECT DISTINCT N_DEPART.GNOS, N_DEPART.ISN FROM N_DEPART WHERE "
                               "(N_DEPART.FLAG_3D IS NULL OR N_DEPART.FLAG_3D <> 'T')") +
                    NodaluNosacijums(QStringLiteral("N_DEPART.ISN")) +
                    QStringLiteral(" ORDER BY N_DEPART.GNOS"),
                &Lasisana());
    NodaluWhere.bind(q);
    QList<QPair<int, QString>> r;
    for (q.open(); !q.eof() && r.size() < skaits; q.next())
        r.append({q.field(1).asInt(), q.field(0).asString()});
    return r;
}

QString TPrKrajumuAtskaite::ApstiprinasanasNosacijums(const QString& kolonna) const {
    static const char* const statusi[] = {"Visas operācijas", "Tikai apstiprinātās operācijas",
                                          "Tikai neapstiprinātās operācijas"};
    const int a = Apstiprinasana == 1 || Apstiprinasana == 2 ? Apstiprinasana : 0;
    if (shKartinaStatuss) shKartinaStatuss->caption = QString::fromUtf8(statusi[a]);
    if (a == 1) return QStringLiteral(" AND (%1 = 'F' OR %1 = '0')").arg(kolonna);
    if (a == 2) return QStringLiteral(" AND %1 = 'T'").arg(kolonna);
    return {};
}

QString TPrKrajumuAtskaite::DienasNumurs(const QString& kolonna) {
    return QStringLiteral("(%1 - CAST(:DIENA_NULLE AS TIMESTAMP))").arg(kolonna);
}

void TPrKrajumuAtskaite::BindDienuNulle(db::Query& q) {
    q.setParam(u"DIENA_NULLE", QDateTime(core::zeroDate(), QTime(0, 0)));
}

QHash<QPair<int, int>, double> TPrKrajumuAtskaite::PedejasCenas(const char* sanemsana,
                                                                const char* parvietosana, const QDate& datums,
                                                                bool pecNodalas) {
    QHash<QPair<int, int>, double> cenas;
    QHash<QPair<int, int>, double> sanemts; // day numbers
    const struct {
        QString sql;
        bool parvietosana;
    } dalas[] = {
        {QStringLiteral(
             "SELECT O_PRECE.ISPRECE, %1, %4, %2 FROM O_PRECE JOIN O_PAVADZ ON "
             "O_PAVADZ.ISN = O_PRECE.ISPAVADZ WHERE O_PAVADZ.DAT_SANEM < :DATPEC%3 ORDER BY 1, 2, 3, "
             "O_PAVADZ.ISN, O_PRECE.ISN")
             .arg(pecNodalas ? QStringLiteral("O_PAVADZ.ISNODALA") : QStringLiteral("0"),
                  QString::fromLatin1(sanemsana),
                  pecNodalas ? NodaluNosacijums(QStringLiteral("O_PAVADZ.ISNODALA")) : QString(),
                  DienasNumurs(QStringLiteral("O_PAVADZ.DAT_SANEM"))),
         false},
        {QStringLiteral("SELECT O_PARPRC.ISPRECE, %1, %4, %2 FROM O_PARPRC JOIN O_PARPAV ON "
                        "O_PARPAV.ISN = O_PARPRC.ISPARVPAV WHERE O_PARPAV.DATUMS < :DATPEC AND "
                        "O_PARPAV.DATUMS > :SENS%3 ORDER BY 1, 2, 3, O_PARPAV.ISN, O_PARPRC.ISN")
             .arg(pecNodalas ? QStringLiteral("O_PARPAV.ISNODALAUZ") : QStringLiteral("0"),
                  QString::fromLatin1(parvietosana),
                  pecNodalas ? NodaluNosacijums(QStringLiteral("O_PARPAV.ISNODALAUZ")) : QString(),
                  DienasNumurs(QStringLiteral("O_PARPAV.DATUMS"))),
         true}};
    for (const auto& d : dalas) {
        db::Query q(Savienojums(), d.sql, &Lasisana());
        if (pecNodalas) NodaluWhere.bind(q);
        BindDienuNulle(q);
        q.setParam(u"DATPEC", QDateTime(datums.addDays(1), QTime(0, 0)));
        if (d.parvietosana) q.setParam(u"SENS", QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
        // in date, document and line order: the last line of a goods item (and department) is its
        // newest
        QHash<QPair<int, int>, QPair<double, double>> pedejie;
        for (q.open(); !q.eof(); q.next())
            pedejie.insert({q.field(0).asInt(), q.field(1).asInt()},
                           {q.field(2).asDouble(), q.field(3).asDouble()});
        for (auto i = pedejie.begin(); i != pedejie.end(); ++i) {
            if (!d.parvietosana) {
                sanemts.insert(i.key(), i.value().first);
                cenas.insert(i.key(), i.value().second);
            } else if (!sanemts.contains(i.key()) || i.value().first > sanemts.value(i.key())) {
                cenas.insert(i.key(), i.value().second);
            }
        }
    }
    return cenas;
}

void TPrKrajumuAtskaite::Ainava() {
    QuickRep1.page.landscape = true;
    for (const char* e : {"QRSysData2", "QRSysData1"})
        QRBand5->element(QString::fromLatin1(e))->left += 87;
    QRBand5->element(QStringLiteral("QRSysData3"))->width = 277;
}

void TPrKrajumuAtskaite::Sagatavot() {
    RindasNr = 1;
}

void TPrKrajumuAtskaite::Numuret(rep::Element* nr, std::function<double()> atlikums,
                                 std::function<void(bool)> pecRindas) {
    QRBand2->beforePrint = [this, nr, atlikums] {
        if (std::fabs(atlikums()) < 0.001) return false;
        if (nr) nr->caption = QString::number(RindasNr);
        return true;
    };
    QRBand2->afterPrint = [this, pecRindas](bool printed) {
        if (printed) ++RindasNr;
        if (pecRindas) pecRindas(printed);
    };
}

rep::Element* TPrKrajumuAtskaite::RindasNumurs() {
    const rep::Element* virsraksts = QuickRep1.element(QStringLiteral("lbNrPK"));
    rep::Element* nr =
        QRBand2->addLabel(QStringLiteral("shNrPK"), virsraksts->left, 0.5, virsraksts->width, 4, {});
    nr->align = Qt::AlignRight;
    nr->font = rep::defaultFont(8);
    return nr;
}

void TPrKrajumuAtskaite::BezNullem(rep::Element* e) {
    e->onPrint = [](QString& t) {
        const std::optional<double> v = core::parseNumber(t.trimmed());
        if (v && *v == 0) t.clear();
    };
}

void TPrKrajumuAtskaite::RaditKlientus() {
    const double y = QuickRep1.element(QStringLiteral("KlientuAtlase"))->top;
    for (const std::unique_ptr<rep::Element>& e : QRBand1->elements()) {
        if (e->name.startsWith(QLatin1String("KlientuAtlase")))
            e->enabled = true;
        else if (e->top >= y)
            e->top += 4.5;
    }
    QRBand1->height += 4.5;
}

void TPrKrajumuAtskaite::Daudzums(rep::Element* e) {
    e->onPrint = [this](QString& t) {
        if (NeraditDaudzumu) t.clear();
    };
}

void TPrKrajumuAtskaite::Skatit(QWidget* owner) {
    if (IepirkumaCenas() && FormasLietotajs(*this).NERADITIEPCENU) {
        Zinot(TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("NorakstAktsIepCenas1"),
                            QStringLiteral("Jums nav tiesības veidot atskaiti iepirkumu cenās !!!")));
        return;
    }
    TPrAtskaite::Skatit(owner);
}
