#include "reports/goods/RealizIzkartojums.h"

#include "reports/goods/RealizPrecGrupDati.h"

#include <QDateTime>

const std::vector<std::pair<const char*, const char*>>& RealizAtlasesEtiketes() {
    static const std::vector<std::pair<const char*, const char*>> etiketes = {
        {"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
        {"KlientuGrupuAtlase", "Klientu grupa(-s) :"},
        {"KlientuAtlase", "Klients(-i) :"},
        {"AgentuAtlase", "Aģents(i):"},
        {"PrecuGrupuAtlase", "Preču grupa (s):"},
        {"Papild1GrupuAtlase", "1.Papildus grupa(-s) :"},
        {"Papild2GrupuAtlase", "2.Papildus grupa(-s) :"},
        {"Papild3GrupuAtlase", "3.Papildus grupa(-s) :"},
        {"PrecuAtlase", "Prece (s):"}};
    return etiketes;
}

double RealizAtlasesJosla(rep::Report& r, rep::Band* josla,
                          const std::vector<std::pair<const char*, const char*>>& etiketes,
                          const char* beigas) {
    for (const auto& e : josla->elements())
        e->enabled = false;
    double y = 0;
    for (const auto& [nosaukums, teksts] : etiketes) {
        const QString etikete = QString::fromLatin1(nosaukums);
        if (rep::Element* fiksetais = r.element(etikete + QStringLiteral("Teksts"))) {
            fiksetais->enabled = true;
            fiksetais->caption = QString::fromUtf8(teksts);
            fiksetais->top = y;
            rep::Element* v = r.element(etikete);
            v->enabled = true;
            v->top = y;
        } else {
            josla->addLabel(etikete + QStringLiteral("Teksts"), 0, y, 45, 4, QString::fromUtf8(teksts));
            josla->addLabel(etikete, 46, y, 144, 4, QStringLiteral("AtlaseApgrAtskaite->NodaluFiltrs"))
                ->font = rep::defaultFont(8, true);
        }
        y += 4.5;
    }
    if (beigas) {
        josla->addLabel(QString::fromLatin1(beigas), 0, y, 80, 4, QString())->font =
            rep::defaultFont(8, true);
        y += 4.5;
    }
    josla->height = y + 0.5;
    return y;
}

void RealizMenesuVirsraksti(rep::Report& r, bool nemtAtgriesanu, const QDate& no, const QDate& lidz,
                            int kolonnas) {
    r.element(QStringLiteral("lbAtgriesana"))->caption =
        nemtAtgriesanu ? QStringLiteral("Ņemt vērā atgriešanu") : QStringLiteral("Neņemt vērā atgriešanu");
    const QStringList virsraksti = MenesuVirsraksti(no, lidz, kolonnas);
    for (int k = 0; k < kolonnas; ++k)
        r.element(QStringLiteral("MEN_%1TXT").arg(k + 1))->caption = virsraksti[k];
}

void RealizParametri(db::DataSet& ds, bool ariBezRealizacijas, const QDate& no, const QDate& lidz,
                     const db::Params& parametri) {
    ds.setParam(QStringLiteral("DATNO"), QDateTime(ariBezRealizacijas ? QDate(1900, 1, 1) : no, QTime(0, 0)));
    ds.setParam(QStringLiteral("DATLIDZ"), QDateTime(lidz, QTime(0, 0)));
    for (const auto& [nosaukums, vertiba] : parametri.items())
        ds.setParam(nosaukums, vertiba);
}

db::ColumnList RealizRinduKolonnas() {
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PAVOUT.ISNODALA"))
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("N_KLIENT.ISN"), QStringLiteral("N_KLIENT.ISN"))
        .add(QStringLiteral("ISPRECE"), QStringLiteral("O_PRCOUT.ISPRECE"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP1"), QStringLiteral("N_KLPREC.ISPAPILDGRUP1"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP2"), QStringLiteral("N_KLPREC.ISPAPILDGRUP2"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP3"), QStringLiteral("N_KLPREC.ISPAPILDGRUP3"));
    return k;
}

db::ColumnList RealizKlientuKolonnas() {
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PAVOUT.ISNODALA"))
        .add(QStringLiteral("O_PAVOUT.ISNODALA"), QStringLiteral("O_PAVOUT.ISNODALA"))
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("ISPRECE"), QStringLiteral("O_PRCOUT.ISPRECE"))
        .add(QStringLiteral("ISKLIENT"), QStringLiteral("O_PAVOUT.ISKLIENT"))
        .add(QStringLiteral("O_PAVOUT.ISKLIENT"), QStringLiteral("O_PAVOUT.ISKLIENT"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"))
        .add(QStringLiteral("ISAGENTS"), QStringLiteral("O_PAVOUT.ISAGENTS"))
        .add(QStringLiteral("O_PAVOUT.ISAGENTS"), QStringLiteral("O_PAVOUT.ISAGENTS"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP1"), QStringLiteral("N_KLPREC.ISPAPILDGRUP1"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP2"), QStringLiteral("N_KLPREC.ISPAPILDGRUP2"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP3"), QStringLiteral("N_KLPREC.ISPAPILDGRUP3"));
    return k;
}
