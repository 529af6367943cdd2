#pragma once
#include "common/output/DrukasFormas.h"
#include "platform/report/Preview.h"

#include <QDir>
#include <QString>
#include <QVariantMap>
#include <vector>

// The print forms live in the library above the register: its tests register stand-ins under the
// forms' names. Every run of a stand-in (a preview or a print) records the form's name and the run
// values it was given; a preview shows nothing and a print goes to a file.
struct IzrAizstajejaDruka {
    QString forma;
    QVariantMap vertibas;
};

inline std::vector<IzrAizstajejaDruka>& IzrAizstajejuDrukas() {
    static std::vector<IzrAizstajejaDruka> d;
    return d;
}

class TIzrAizstajejaForma : public TDrukasForma {
public:
    TIzrAizstajejaForma(db::Connection& c, const QString& vards) : TDrukasForma(c, vards, vards) {
        QuickRep1.printIfEmpty = true;
        QuickRep1.printer.outputFile = QDir::temp().filePath(QStringLiteral("izr_aizstajejs.pdf"));
    }
    void QuickRep1BeforePrint() override {
        IzrAizstajejaDruka d{FormasVards(), {}};
        for (const char* n : {"PavadzISN",
                              "IzsniedzejaVards",
                              "IzrDati",
                              "LietotajaVards",
                              "LietotajaPilnaisVards",
                              "BezRekvizitiem",
                              "ArElDokPazinojumu",
                              "CenasBezPVN",
                              "ArPastaAdresi",
                              "KokmaterialuRekins",
                              "OtraisVirsraksts",
                              "Bankas",
                              "NullesPiezime",
                              "Izkartojums",
                              "Variants",
                              "Summets",
                              "ArOtroArtikulu",
                              "Paraksts",
                              "KartotPecGrupas",
                              "KartotPecPazimes",
                              "RindasKartiba",
                              "VeidotXLS",
                              "PavadzISNSaraksts",
                              "PavadzSaraksts",
                              "Rindas",
                              "SummaKopa",
                              "DaudzumsKopa",
                              "PVNKopa",
                              "SummaArPVN",
                              "TranspIzmaksas",
                              "PiegadatajsISN",
                              "PZNumurs",
                              "PZDatums"})
            if (const QVariant v = Parametrs(QString::fromLatin1(n)); v.isValid())
                d.vertibas.insert(QString::fromLatin1(n), v);
        IzrAizstajejuDrukas().push_back(std::move(d));
    }
};

// Registers a stand-in under each name, forgets the earlier runs and lets previews show nothing.
inline void IzrRegistretAizstajejus(const std::vector<QString>& vardi) {
    for (const QString& v : vardi)
        ProgrammasDrukasFormas().registret(
            v, [v](db::Connection& c) { return std::make_unique<TIzrAizstajejaForma>(c, v); });
    IzrAizstajejuDrukas().clear();
    rep::setPreviewRunner([](rep::PreviewDialog&) {});
}
