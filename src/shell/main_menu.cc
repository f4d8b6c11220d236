// The main menu as data: the desktop backend builds its menu bar from this table.
#include "shell/main_menu.h"

namespace qorm::shell {
namespace {

using ui::MenuItem;

MenuItem command(int id, const char* caption) { return {id, caption, {}, true}; }

MenuItem popup(const char* caption, std::vector<MenuItem> items) {
  return {0, caption, std::move(items), true};
}

std::vector<MenuItem> build() {
  return {
      popup("Uncertain Rule &Base",
            {
                command(10067, "Rule Base loading"),
                command(
                    10068,
                    "Importing askable conditions and argument values from external data sources"),
                popup("Rule Base inspection",
                      {
                          command(10070, "Inspecting a single rule"),
                          command(10071, "Inspecting all rules"),
                      }),
                command(10072, "Askable conditions"),
                command(10073, "Rule Base editing"),
                command(10074, "Rule Base creating"),
                command(10075, "Rule Base deleting"),
                command(10076, "Diagnosing external inconsistencies"),
                command(10077, "Diagnosing interrnal inconsistencies"),
                command(10078, "Diagnosing redundancies"),
            }),
      popup("Uncertain Model &Base",
            {
                command(10080, "Model Base loading"),
                popup("Model Base inspection",
                      {
                          popup("Inspecting a single model",
                                {
                                    command(10083, "Linear models"),
                                    command(10084, "Basic models"),
                                    command(10085, "Extended models"),
                                    command(10086, "Polynomial models"),
                                }),
                          command(10087, "Inspecting all models"),
                      }),
                command(10088, "Model Base askable conditions and arguments"),
                command(10089, "Joint Model- and Rule Base askable conditions and arguments"),
                command(10090, "Model Base editing"),
                command(10091, "Model Base creating"),
                command(10092, "Model Base deleting"),
                command(10093, "Diagnosing Model Base inconsistencies"),
                command(10094, "Diagnosing joint Model- and Rule Base inconsistencies"),
            }),
      popup("Exact Constraint &Base",
            {
                command(10096, "Constraint Base loading"),
                popup("Constraint Base inspection",
                      {
                          command(10098, "Inspecting a single constraint"),
                          command(10099, "Inspecting all constraints"),
                      }),
                command(10100, "Constraint Base editing"),
                command(10101, "Constraint Base creating"),
                command(10102, "Constraint  Base deleting"),
                command(10103, "Diagnosing joint Rule- and Constraint Base inconsistencies"),
                command(10104, "Diagnosing joint Rule- and Constraint Base redundancies"),
            }),
      popup("Uncertain &Constraint Base",
            {
                command(10106, "Uncertain Constraint Base loading"),
                popup("Uncertain Constraint Base inspection",
                      {
                          command(10108, "Inspecting a single constraint"),
                          command(10109, "Inspecting all constraints"),
                      }),
                command(10110, "Uncertain Constraint Base editing"),
                command(10111, "Uncertain Constraint Base creating"),
                command(10112, "Uncertain Constraint  Base deleting"),
                command(10113, "Diagnosing joint Rule- and Constraint Base inconsistencies"),
                command(10114, "Diagnosing joint Rule- and Constraint Base redundancies"),
            }),
      popup("Uncertain Advice &Base",
            {
                command(10116, "Advice Base loading"),
                command(10117, "Advice Base inspection"),
                command(10118, "Advice Base editing"),
                command(10119, "Advice Base creating"),
                command(10120, "Advice Base deleting"),
                command(10121, "Advice Text  File inspection"),
                command(10122, "Advice Subdirectories and Text  Files"),
                command(10123, "Advice Subdirectory creating"),
                command(10124, "Advice Subdirectory deleting"),
                command(10125, "Advice Text  File creating"),
                command(10126, "Advice Text  Ffile deleting"),
            }),
      popup("Graphics &Base",
            {
                command(10128, "Graphics Base loading"),
                command(10129, "Graphics Base inspection"),
                command(10130, "Graphics Base editing"),
                command(10131, "Graphics Base creating"),
                command(10132, "Graphics Base deleting"),
                command(10133, "Graphics File inspection"),
                command(10134, "Graphics Subdirectories and  Files"),
                command(10135, "Graphics Subdirectories creating"),
                command(10136, "Garphics Subdirectories deleting"),
                command(10137, "Graphic File Deleting"),
            }),
      popup("Sound &Base",
            {
                command(10139, "Sound Base loading"),
                command(10140, "Sound Base inspection"),
                command(10141, "Sound Base editing"),
                command(10142, "Sound Base creating"),
                command(10143, "Sound Base deleting"),
                command(10144, "Sound File playing"),
                command(10145, "Sound Subdirectories and Melody Files"),
                command(10146, "Sound Subdirectory creating"),
                command(10147, "Sound Subdirectory deleting"),
                command(10148, "Sound File deleting"),
            }),
      popup("&Knowledge Base Analysis",
            {
                popup("Rule Base flattening",
                      {
                          command(10151, "Flattening a chosen rule"),
                          command(10152, "Flattening all rules"),
                      }),
                command(10153, "Testing  rule conclusions for mutual exclusion to one"),
                command(10154, "Testing  rule conclusions for mutual exclusion to none"),
                command(10155, "Testing  rule conclusions for non-exclusion"),
            }),
      popup("&Reports",
            {
                command(10157, "Report inspection"),
                command(10158, "Report deleting"),
                command(10159, "Abstract inspection"),
                command(10160, "Abstract editing"),
                command(10161, "Abstract creating"),
                command(10162, "Abstract deleting"),
                command(10163, "Summary reading"),
                command(10164, "Summary deleting"),
            }),
      popup("&Askables",
            {
                command(10166, "Askable conditions and arguments file creating"),
                command(10167, "Askable conditions and arguments file reading"),
                command(10168, "Askable conditions and arguments file deleting"),
            }),
      popup("&Chaining",
            {
                command(10170, "Augmented Uncertain Forward Chaining"),
                command(10171, "Augmented Uncertain Backward Chaining"),
            }),
      popup("&Set-up",
            {
                command(10173, "Message Window Creating"),
                command(10174, "Path-to-Bases Set-up"),
            }),
      command(10175, "&Help"),
      command(10176, "&About"),
  };
}

}  // namespace

const std::vector<MenuItem>& main_menu() {
  static const std::vector<MenuItem> menu = build();
  return menu;
}

}  // namespace qorm::shell
