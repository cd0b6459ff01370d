# Writes OUTPUT, a C++ file holding the text of every DATA/*.rules file,
# for BuiltInHolidayFiles(): constants, so the texts are read from the
# program's file where they lie, never copied.
file(GLOB files ${DATA}/*.rules)
list(SORT files)
set(body "")
foreach(file IN LISTS files)
  get_filename_component(name ${file} NAME)
  file(READ ${file} text)
  string(APPEND body "      {\"${name}\", R\"velmora(${text})velmora\"},\n")
endforeach()
file(WRITE ${OUTPUT}.new
"// Made by embed_data.cmake from src/holidays/data; not to be edited.
#include \"holidays/holiday_catalog.h\"

namespace velmora {

std::span<const HolidayFile> BuiltInHolidayFiles() {
  static constexpr HolidayFile kFiles[] = {
${body}  };
  return kFiles;
}

}  // namespace velmora
")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
