// Writes one bundle for each data table, from the rows in content/tables/.

#include "tools/content/framework/Step.h"
#include "tools/content/tables/TableCompiler.h"
#include "tools/content/texts/TextCatalog.h"

namespace Content {
namespace {

void WriteTables(Job& job) {
    const TextCatalog texts = TextCatalog::Load(job);
    TableCompiler compiler(texts);
    for (const Source& file : job.YamlFolder("tables")) compiler.AddFile(file);
    for (const Common::TableSchema& table : Common::AllTables()) {
        job.WriteBundle(table.BundlePath(), BundleWriter().Add(table.FileName(), compiler.StoredText(table)));
    }
}

void PlanTables(Plan& plan) {
    plan.Add("all", WriteTables);
}

// The enumerations whose names the rows use are declared with their features, all over src.
const StepRegistration kStep({.name = "tables", .plan = PlanTables, .code = {"tools/content/tables", "src"}});

}  // namespace
}  // namespace Content
