/*
 * Holds the design of each item picture in one constant table and offers two ways to read it:
 * walking all the rows in table order, or looking one up by its atlas and prefix. Both hand out
 * views of the table itself, so nothing is copied, allocated or freed, and the results stay valid
 * for the whole run. There is no state that changes and no set-up call, so several threads may
 * read at once. Adding or altering a picture's entry is a matter of editing a row; the functions
 * below follow the table's length by themselves.
 */
#include "ItemDesign.h"

#include <algorithm>

namespace makeassets {
namespace {

// Values go to fields by position, and a row that ends without a Motion takes that field's
// default. The numbers after @ are left, top, right and bottom as fractions of the row's width and
// height, so a changed size also scales its layers. The tall tower's blocks are .2 x 250 = 50 high
// and the low one's .379 x 132 = 50, so fractions and heights must change together. The truck
// places 205 x 165, 220 x 165 and 80 x 30 repeat their drawings' units; the small cab, 176 x 132,
// is .8 of its place.
constexpr ItemDesign kDesigns[] = {
    // elementsTextureAtlas
    {"elementsTextureAtlas", "ladybug_", 4, 92, 80, "Ladybug", "🐞", Look::Picture, Motion::Flap},
    {"elementsTextureAtlas", "caterpillar_", 8, 110, 110, "Caterpillar", "🐛", Look::Picture, Motion::Crawl},
    // game1Screen1TextureAtlas
    {"game1Screen1TextureAtlas", "caterpillar_", 4, 178, 146, "Caterpillar", "🐛", Look::Picture,
     Motion::Crawl},
    {"game1Screen1TextureAtlas", "beetle_", 4, 220, 180, "Beetle", "🪲", Look::Picture, Motion::Hop},
    {"game1Screen1TextureAtlas", "ant_", 4, 210, 76, "Ant", "🐜", Look::Picture, Motion::Crawl},
    {"game1Screen1TextureAtlas", "butterfly_", 4, 178, 146, "Butterfly", "🦋", Look::Picture, Motion::Flap},
    {"game1Screen1TextureAtlas", "mosquito_", 4, 194, 158, "Mosquito", "🦟", Look::Picture, Motion::Flap},
    {"game1Screen1TextureAtlas", "ladybug_", 4, 210, 152, "Ladybug", "🐞", Look::Picture, Motion::Flap},
    {"game1Screen1TextureAtlas", "spider_", 4, 210, 172, "Spider", "🕷️", Look::Picture, Motion::Hop},
    {"game1Screen1TextureAtlas", "fly_", 4, 210, 172, "Fly", "🪰", Look::Picture, Motion::Flap},
    {"game1Screen1TextureAtlas", "bee_", 4, 194, 158, "Bee", "🐝", Look::Picture, Motion::Flap},
    // game1Screen2TextureAtlas
    {"game1Screen2TextureAtlas", "rose_", 1, 194, 158, "Rose", "🌹", Look::Picture},
    {"game1Screen2TextureAtlas", "camomile_", 1, 194, 158, "Camomile", "#daisy", Look::Picture},
    {"game1Screen2TextureAtlas", "poppy_", 1, 202, 164, "Poppy", "#poppy", Look::Picture},
    {"game1Screen2TextureAtlas", "tupil_", 1, 220, 180, "Tulip", "🌷", Look::Picture},
    {"game1Screen2TextureAtlas", "clove_", 1, 220, 180, "Carnation", "#carnation", Look::Picture},
    {"game1Screen2TextureAtlas", "bluebell_", 1, 220, 180, "Bluebell", "#bluebell", Look::Picture},
    {"game1Screen2TextureAtlas", "sunflower_", 1, 192, 164, "Sunflower", "🌻", Look::Picture},
    // game1Screen3TextureAtlas
    {"game1Screen3TextureAtlas", "ambulance_", 4, 180, 110, "Ambulance", "🚑", Look::Picture, Motion::Drive},
    {"game1Screen3TextureAtlas", "taxi_", 4, 180, 110, "Taxi", "🚕", Look::Picture, Motion::Drive},
    {"game1Screen3TextureAtlas", "firetrack_", 4, 220, 130, "Fire engine", "🚒", Look::Picture, Motion::Drive},
    {"game1Screen3TextureAtlas", "police_", 4, 180, 110, "Police car", "🚓", Look::Picture, Motion::Drive},
    {"game1Screen3TextureAtlas", "bus_", 4, 220, 130, "Bus", "🚌", Look::Picture, Motion::Drive},
    {"game1Screen3TextureAtlas", "concretemixer_", 4, 220, 140, "Concrete mixer", "#mixer",
     Look::Picture, Motion::Drive},
    // As tall as the gap over the ambulance allows, with lamps a finger can find. The 36 frames last the
    // 4.5 s of a voice that names the three colours in turn.
    {"game1Screen3TextureAtlas", "sf1_", 36, 48, 82, "Traffic light", "", Look::TrafficLight},
    {"game1Screen3TextureAtlas", "sf2_", 36, 48, 82, "Traffic light", "", Look::TrafficLight},
    // game1Screen4TextureAtlas
    {"game1Screen4TextureAtlas", "swallow_", 4, 194, 158, "Swallow", "#bird-swallow", Look::Picture,
     Motion::Flap},
    {"game1Screen4TextureAtlas", "heron_", 4, 194, 158, "Heron", "#bird-heron", Look::Picture,
     Motion::Wobble},
    {"game1Screen4TextureAtlas", "sparrow_", 4, 190, 180, "Sparrow", "#bird-sparrow", Look::Picture,
     Motion::Hop},
    {"game1Screen4TextureAtlas", "magpie_", 4, 220, 180, "Magpie", "#bird-magpie", Look::Picture,
     Motion::Hop},
    {"game1Screen4TextureAtlas", "crow_", 4, 220, 180, "Crow", "#bird-crow", Look::Picture, Motion::Hop},
    {"game1Screen4TextureAtlas", "titmouse_", 4, 202, 152, "Blue tit", "#bird-bluetit", Look::Picture,
     Motion::Hop},
    {"game1Screen4TextureAtlas", "dove_", 4, 164, 164, "Dove", "🕊️", Look::Picture, Motion::Flap},
    // game1Screen5TextureAtlas
    {"game1Screen5TextureAtlas", "polarbear_", 4, 220, 180, "Polar bear", "🐻‍❄️", Look::Picture,
     Motion::Wobble},
    {"game1Screen5TextureAtlas", "deer_", 4, 220, 180, "Reindeer", "🦌", Look::Picture, Motion::Hop},
    {"game1Screen5TextureAtlas", "walrus_", 4, 220, 180, "Walrus", "#walrus", Look::Picture, Motion::Swim},
    {"game1Screen5TextureAtlas", "penguin_", 4, 220, 180, "Penguin", "🐧", Look::Picture, Motion::Wobble},
    {"game1Screen5TextureAtlas", "seal_", 4, 152, 124, "Seal", "🦭", Look::Picture, Motion::Swim},
    {"game1Screen5TextureAtlas", "seagull_", 4, 152, 110, "Seagull", "#bird-seagull", Look::Picture,
     Motion::Flap},
    // game1Screen6TextureAtlas
    {"game1Screen6TextureAtlas", "piano_", 2, 158, 128, "Piano", "🎹", Look::Picture, Motion::Play},
    {"game1Screen6TextureAtlas", "trumpet_", 2, 220, 180, "Trumpet", "🎺", Look::Picture, Motion::Play},
    {"game1Screen6TextureAtlas", "flute_", 2, 158, 128, "Flute", "🪈", Look::Picture, Motion::Play},
    {"game1Screen6TextureAtlas", "violin_", 2, 220, 180, "Violin", "🎻", Look::Picture, Motion::Play},
    {"game1Screen6TextureAtlas", "guitar_", 2, 220, 180, "Guitar", "🎸", Look::Picture, Motion::Play},
    {"game1Screen6TextureAtlas", "accordion_", 2, 220, 180, "Accordion", "🪗", Look::Picture, Motion::Play},
    {"game1Screen6TextureAtlas", "drum_", 2, 220, 180, "Drum", "🥁", Look::Picture, Motion::Play},
    // game1Screen7TextureAtlas
    {"game1Screen7TextureAtlas", "apricotjam_", 1, 164, 134, "Apricot jam", "#jar-apricot", Look::Picture},
    {"game1Screen7TextureAtlas", "cherryjam_", 1, 140, 114, "Cherry jam", "#jar-cherry", Look::Picture},
    {"game1Screen7TextureAtlas", "ketchup_", 1, 96, 78, "Ketchup", "#ketchup", Look::Picture},
    {"game1Screen7TextureAtlas", "milk_", 1, 100, 100, "Milk", "#milk", Look::Picture},
    {"game1Screen7TextureAtlas", "mayonnaise_", 1, 178, 146, "Mayonnaise", "#mayonnaise", Look::Picture},
    {"game1Screen7TextureAtlas", "cheese_", 1, 220, 180, "Cheese", "🧀", Look::Picture},
    {"game1Screen7TextureAtlas", "sausage_", 1, 146, 118, "Sausage", "#sausages", Look::Picture},
    {"game1Screen7TextureAtlas", "butter_", 1, 172, 140, "Butter", "🧈", Look::Picture},
    {"game1Screen7TextureAtlas", "eggs_", 1, 220, 116, "Eggs",
     "🥚 @.04,.1,.36,.95; 🥚 @.34,.05,.66,.9; 🥚 @.64,.1,.96,.95", Look::Picture},
    {"game1Screen7TextureAtlas", "soup_", 1, 134, 94, "Soup", "🍲", Look::Picture},
    {"game1Screen7TextureAtlas", "sourcream_", 1, 174, 114, "Sour cream", "#sourcream", Look::Picture},
    // game1Screen8TextureAtlas
    {"game1Screen8TextureAtlas", "diver_", 4, 220, 180, "Diver", "#diver", Look::Picture, Motion::Swim},
    {"game1Screen8TextureAtlas", "liner_", 4, 220, 180, "Ocean liner", "🛳️", Look::Picture,
     Motion::Swim},
    {"game1Screen8TextureAtlas", "boat_", 4, 210, 180, "Boat", "⛵", Look::Picture, Motion::Swim},
    {"game1Screen8TextureAtlas", "bathyscaphe_", 4, 220, 180, "Bathyscaphe", "#bathyscaphe", Look::Picture,
     Motion::Swim},
    {"game1Screen8TextureAtlas", "submarine_", 4, 220, 180, "Submarine", "#submarine", Look::Picture,
     Motion::Swim},
    // game1Screen9TextureAtlas
    {"game1Screen9TextureAtlas", "cake_", 1, 220, 180, "Cake", "🎂", Look::Picture},
    {"game1Screen9TextureAtlas", "cookies_", 1, 220, 180, "Cookies", "🍪 @.04,.25,.6,.95; 🍪 @.42,.05,.96,.75",
     Look::Picture},
    {"game1Screen9TextureAtlas", "candyсane_", 1, 178, 146, "Candy cane", "#candycane", Look::Picture},
    {"game1Screen9TextureAtlas", "icecream_", 1, 220, 180, "Ice cream", "🍦", Look::Picture},
    {"game1Screen9TextureAtlas", "candy_", 1, 138, 146, "Candy", "🍬", Look::Picture},
    {"game1Screen9TextureAtlas", "jujube_", 1, 220, 120, "Fruit jelly sweets", "#jellies", Look::Picture},
    {"game1Screen9TextureAtlas", "dragee_", 1, 194, 96, "Sugar-coated sweets", "#dragees", Look::Picture},
    {"game1Screen9TextureAtlas", "sweet_", 1, 176, 158, "Lollipop", "🍭", Look::Picture},
    // game2Screen1TextureAtlas
    {"game2Screen1TextureAtlas", "winter_", 2, 400, 280, "Winter",
     "#backdrop-winter @0,0,1,1 stretch still; "
     "🎄 @.55,.12,.8,.78 still; "
     "🌲 @.74,.25,.97,.85 still; "
     "❄️ @.08,.06,.2,.22 still; "
     "❄️ @.42,.04,.52,.18 still; "
     "☃️ @.08,.3,.45,.95; "
     "🛷 @.45,.68,.7,.95",
     Look::Picture, Motion::Hop},
    {"game2Screen1TextureAtlas", "spring_", 2, 400, 280, "Spring",
     "#backdrop-spring @0,0,1,1 stretch still; "
     "🌳 @.6,.05,.97,.75 still; "
     "🐦 @.62,.08,.78,.3; "
     "🌷 @.06,.55,.24,.95 still; "
     "🌷 @.22,.6,.38,.95 still; "
     "🐣 @.4,.55,.6,.93; "
     "🦋 @.3,.12,.5,.42",
     Look::Picture, Motion::Hop},
    {"game2Screen1TextureAtlas", "summer_", 2, 400, 280, "Summer",
     "#backdrop-summer @0,0,1,1 stretch still; "
     "☀️ @.72,.04,.95,.36 still; "
     "⛱️ @.05,.15,.45,.9 still; "
     "🍉 @.45,.62,.68,.92; "
     "🍓 @.72,.7,.88,.92 still",
     Look::Picture, Motion::Hop},
    {"game2Screen1TextureAtlas", "autumn_", 2, 400, 280, "Autumn",
     "#backdrop-autumn @0,0,1,1 stretch still; "
     "🌧️ @.05,.04,.35,.34 still; "
     "☂️ @.35,.3,.65,.8; "
     "🍁 @.7,.1,.86,.32; "
     "#bird-swallow @.4,.06,.54,.2 still; "
     "#bird-swallow @.55,.13,.66,.25 still; "
     "🍂 @.72,.55,.95,.85 still; "
     "🍄 @.08,.62,.28,.92 still",
     Look::Picture, Motion::Hop},
    // game2Screen2TextureAtlas
    {"game2Screen2TextureAtlas", "day_", 2, 400, 500, "Day",
     "#backdrop-day @0,0,1,1 stretch still; "
     "☀️ @.6,.03,.95,.3 still; "
     "☁️ @.05,.08,.42,.26 still; "
     "🏠 @.08,.42,.58,.82 still; "
     "🌳 @.6,.4,.96,.84 still; "
     "🧒 @.3,.7,.5,.97; "
     "⚽ @.52,.84,.64,.96",
     Look::Picture, Motion::Hop},
    {"game2Screen2TextureAtlas", "night_", 2, 400, 500, "Night",
     "#backdrop-night @0,0,1,1 stretch still; "
     "🌙 @.62,.03,.95,.28 still; "
     "⭐ @.1,.06,.22,.16 still; "
     "⭐ @.35,.14,.45,.22 still; "
     "⭐ @.5,.04,.58,.11 still; "
     "🏠 @.08,.42,.58,.82 still; "
     "💤 @.42,.3,.58,.44; "
     "🌳 @.6,.4,.96,.84 still; "
     "🦉 @.68,.5,.86,.7",
     Look::Picture, Motion::Hop},
    // game2Screen3TextureAtlas
    {"game2Screen3TextureAtlas", "circle_", 2, 220, 180, "Circle", "", Look::StateShape},
    {"game2Screen3TextureAtlas", "triangle_", 2, 220, 180, "Triangle", "", Look::StateShape},
    {"game2Screen3TextureAtlas", "square_", 2, 220, 180, "Square", "", Look::StateShape},
    {"game2Screen3TextureAtlas", "star_", 2, 220, 180, "Star", "", Look::StateShape},
    {"game2Screen3TextureAtlas", "rectangle_", 2, 220, 180, "Rectangle", "", Look::StateShape},
    {"game2Screen3TextureAtlas", "rhomb_", 2, 220, 180, "Rhombus", "", Look::StateShape},
    {"game2Screen3TextureAtlas", "circleSmall_", 1, 110, 100, "Circle", "", Look::Shape},
    {"game2Screen3TextureAtlas", "triangleSmall_", 1, 110, 100, "Triangle", "", Look::Shape},
    {"game2Screen3TextureAtlas", "squareSmall_", 1, 110, 100, "Square", "", Look::Shape},
    {"game2Screen3TextureAtlas", "starSmall_", 1, 110, 100, "Star", "", Look::Shape},
    {"game2Screen3TextureAtlas", "rectangleSmall_", 1, 110, 100, "Rectangle", "", Look::Shape},
    {"game2Screen3TextureAtlas", "rhombSmall_", 1, 110, 100, "Rhombus", "", Look::Shape},
    // game2Screen4TextureAtlas
    {"game2Screen4TextureAtlas", "please_", 2, 400, 280, "Please",
     "#backdrop-room @0,0,1,1 stretch still; "
     "🧒 @.08,.25,.45,.95; "
     "🙏 @.4,.4,.58,.72; "
     "⚽ @.64,.5,.88,.9 still",
     Look::Picture, Motion::Hop},
    {"game2Screen4TextureAtlas", "thanks_", 2, 400, 280, "Thank you",
     "#backdrop-room @0,0,1,1 stretch still; "
     "👧 @.08,.25,.45,.95; "
     "👩 @.64,.08,.98,.9 still; "
     "🎁 @.42,.48,.7,.92",
     Look::Picture, Motion::Hop},
    {"game2Screen4TextureAtlas", "hello_", 2, 400, 280, "Hello",
     "#backdrop-room @0,0,1,1 stretch still; "
     "🌅 @.4,.05,.6,.3 still; "
     "🧒 @.04,.3,.4,.95 still; "
     "👧 @.6,.3,.96,.95 still; "
     "🤝 @.34,.34,.66,.66",
     Look::Picture, Motion::Hop},
    {"game2Screen4TextureAtlas", "seeYou_", 2, 400, 280, "See you!",
     "#backdrop-room @0,0,1,1 stretch still; "
     "🚪 @.48,.04,.88,.95 still; "
     "🧒 @.48,.36,.86,.95; "
     "🎒 @.78,.6,.97,.9; "
     "👋 @.24,.2,.48,.52",
     Look::Picture, Motion::Hop},
    // game2Screen5TextureAtlas
    {"game2Screen5TextureAtlas", "1_", 2, 300, 190, "One", "☀️", Look::Number},
    {"game2Screen5TextureAtlas", "2_", 2, 300, 190, "Two", "⚽", Look::Number},
    {"game2Screen5TextureAtlas", "3_", 2, 300, 190, "Three", "🍎", Look::Number},
    {"game2Screen5TextureAtlas", "4_", 2, 300, 190, "Four", "🚗", Look::Number},
    {"game2Screen5TextureAtlas", "5_", 2, 300, 190, "Five", "⭐", Look::Number},
    {"game2Screen5TextureAtlas", "6_", 2, 300, 190, "Six", "🐟", Look::Number},
    {"game2Screen5TextureAtlas", "7_", 2, 300, 190, "Seven", "🌸", Look::Number},
    {"game2Screen5TextureAtlas", "8_", 2, 300, 190, "Eight", "🐦", Look::Number},
    {"game2Screen5TextureAtlas", "9_", 2, 300, 190, "Nine", "🎈", Look::Number},
    // game2Screen6TextureAtlas
    {"game2Screen6TextureAtlas", "1_", 1, 176, 150, "big", "🧸", Look::Picture},
    {"game2Screen6TextureAtlas", "2_", 1, 116, 98, "small", "🧸 @.19,.24,.81,.99", Look::Picture},
    {"game2Screen6TextureAtlas", "3_", 1, 200, 70, "long",
     "🚂 @.0,.1,.25,.9; "
     "🚃 @.25,.1,.5,.9; "
     "🚃 @.5,.1,.75,.9; "
     "🚃 @.75,.1,1,.9",
     Look::Picture},
    {"game2Screen6TextureAtlas", "4_", 1, 110, 70, "short", "🚂 @.05,.1,.5,.9; 🚃 @.5,.1,.95,.9",
     Look::Picture},
    // A pair of opposites differs only in what its word names: the low tower is the tall one's two bottom
    // blocks, standing on the same ground; the wide and the narrow present are as tall as each other.
    {"game2Screen6TextureAtlas", "5_", 1, 60, 250, "tall",
     "🟦 @.083,0,.917,.2; "
     "🟩 @.083,.2,.917,.4; "
     "🟨 @.083,.4,.917,.6; "
     "🟧 @.083,.6,.917,.8; "
     "🟥 @.083,.8,.917,1",
     Look::Picture},
    {"game2Screen6TextureAtlas", "6_", 1, 60, 132, "low", "🟧 @.083,.242,.917,.621; 🟥 @.083,.621,.917,1",
     Look::Picture},
    {"game2Screen6TextureAtlas", "7_", 1, 180, 130, "wide", "#present @.02,.05,.98,.95 stretch", Look::Picture},
    {"game2Screen6TextureAtlas", "8_", 1, 60, 130, "narrow", "#present @.15,.05,.85,.95 stretch", Look::Picture},
    {"game2Screen6TextureAtlas", "9_", 1, 112, 94, "full",
     "🍎 @.12,.02,.42,.4; "
     "🍎 @.35,.0,.65,.36; "
     "🍎 @.58,.04,.88,.4; "
     "🧺 @.05,.25,.95,.98",
     Look::Picture},
    {"game2Screen6TextureAtlas", "10_", 1, 112, 94, "empty", "🧺 @.05,.25,.95,.98", Look::Picture},
    {"game2Screen6TextureAtlas", "11_", 1, 136, 122, "heavy", "🐘", Look::Picture},
    {"game2Screen6TextureAtlas", "12_", 1, 144, 92, "light", "🪶", Look::Picture},
    // game2Screen7TextureAtlas
    {"game2Screen7TextureAtlas", "doctor_", 2, 200, 180, "Doctor",
     "🏥 @.32,.04,1,.72; 🧑‍⚕️ @0,.3,.45,1 slot", Look::Place},
    {"game2Screen7TextureAtlas", "fireman_", 2, 220, 180, "Firefighter",
     "🚒 @.3,.3,1,.92; 🧑‍🚒 @0,.2,.4,1 slot", Look::Place},
    {"game2Screen7TextureAtlas", "taxidriver_", 2, 200, 180, "Taxi driver",
     "🚖 @.6,.12,1,.6; "
     "🧔 @.155,.3,.465,.626 slot; "
     "🚕 @0,.526,.62,.927 slot",
     Look::Place},
    {"game2Screen7TextureAtlas", "policeman_", 2, 180, 120, "Police officer",
     "🚓 @.35,.15,1,.92; 👮 @0,.02,.38,1 slot", Look::Place},
    {"game2Screen7TextureAtlas", "bdriver_", 2, 220, 180, "Bus driver",
     "🚏 @.64,.05,1,.92; "
     "👩 @.155,.3,.465,.626 slot; "
     "🚌 @0,.526,.62,.927 slot",
     Look::Place},
    {"game2Screen7TextureAtlas", "doctorSmall_", 1, 70, 90, "Doctor", "🧑‍⚕️", Look::Picture},
    {"game2Screen7TextureAtlas", "firemanSmall_", 1, 70, 90, "Firefighter", "🧑‍🚒", Look::Picture},
    // The drivers sit in their vehicles, the vehicle the larger part: a taxi and a bus tell them apart.
    {"game2Screen7TextureAtlas", "taxidriverSmall_", 1, 110, 100, "Taxi driver",
     "🧔 @.25,0,.75,.52; 🚕 @0,.36,1,1", Look::Picture},
    {"game2Screen7TextureAtlas", "policemanSmall_", 1, 70, 90, "Police officer", "👮", Look::Picture},
    {"game2Screen7TextureAtlas", "bdriverSmall_", 1, 110, 100, "Bus driver", "👩 @.25,0,.75,.52; 🚌 @0,.36,1,1",
     Look::Picture},
    // game2Screen8TextureAtlas
    // The large pictures peek in at the bottom left by their right edge, so each fills its frame (the
    // emoji font's bitmap cannot grow to these sizes) and faces right, its front first. The small ones are
    // the same drawings, uncoloured, so that the child finds the very same picture.
    {"game2Screen8TextureAtlas", "caterpillarSmall_", 1, 100, 85, "Caterpillar", "#caterpillar", Look::Colouring},
    {"game2Screen8TextureAtlas", "submarineSmall_", 1, 100, 85, "Submarine", "#submarine-big", Look::Colouring},
    {"game2Screen8TextureAtlas", "whaleSmall_", 1, 100, 85, "Whale", "#whale", Look::Colouring},
    {"game2Screen8TextureAtlas", "concretemixerSmall_", 1, 100, 85, "Concrete mixer", "#mixer flip",
     Look::Colouring},
    {"game2Screen8TextureAtlas", "firecarSmall_", 1, 100, 85, "Fire engine", "#fire-engine", Look::Colouring},
    {"game2Screen8TextureAtlas", "polarbearSmall_", 1, 100, 85, "Polar bear", "#polarbear", Look::Colouring},
    {"game2Screen8TextureAtlas", "trumpetSmall_", 1, 100, 85, "Trumpet", "#trumpet", Look::Colouring},
    {"game2Screen8TextureAtlas", "squareSmall_", 1, 100, 85, "Square", "", Look::SketchShape},
    {"game2Screen8TextureAtlas", "rhombSmall_", 1, 100, 85, "Rhombus", "", Look::SketchShape},
    {"game2Screen8TextureAtlas", "foxSmall_", 1, 100, 85, "Fox", "#fox", Look::Colouring},
    {"game2Screen8TextureAtlas", "caterpillar_", 1, 0, 0, "Caterpillar", "#caterpillar @0,0,1,1", Look::Picture},
    {"game2Screen8TextureAtlas", "submarine_", 1, 0, 0, "Submarine", "#submarine-big @0,0,1,1", Look::Picture},
    {"game2Screen8TextureAtlas", "whale_", 1, 0, 0, "Whale", "#whale @0,0,1,1", Look::Picture},
    {"game2Screen8TextureAtlas", "concretemixer_", 1, 0, 0, "Concrete mixer", "#mixer @0,0,1,1 flip",
     Look::Picture},
    {"game2Screen8TextureAtlas", "firecar_", 1, 0, 0, "Fire engine", "#fire-engine @0,0,1,1", Look::Picture},
    {"game2Screen8TextureAtlas", "polarbear_", 1, 0, 0, "Polar bear", "#polarbear @0,0,1,1", Look::Picture},
    {"game2Screen8TextureAtlas", "trumpet_", 1, 0, 0, "Trumpet", "#trumpet @0,0,1,1", Look::Picture},
    {"game2Screen8TextureAtlas", "square_", 1, 0, 0, "Square", "", Look::Shape},
    {"game2Screen8TextureAtlas", "rhomb_", 1, 0, 0, "Rhombus", "", Look::Shape},
    {"game2Screen8TextureAtlas", "fox_", 1, 0, 0, "Fox", "#fox @0,0,1,1", Look::Picture},
    // game2Screen9TextureAtlas
    {"game2Screen9TextureAtlas", "rose_", 2, 190, 240, "Rose", "🌹", Look::Colouring},
    {"game2Screen9TextureAtlas", "camomile_", 2, 190, 220, "Camomile", "#daisy", Look::Colouring},
    {"game2Screen9TextureAtlas", "poppy_", 2, 160, 180, "Poppy", "#poppy", Look::Colouring},
    {"game2Screen9TextureAtlas", "sunflower_", 2, 160, 190, "Sunflower", "🌻", Look::Colouring},
    {"game2Screen9TextureAtlas", "clove_", 2, 200, 240, "Carnation", "#carnation", Look::Colouring},
    {"game2Screen9TextureAtlas", "bluebell_", 2, 200, 230, "Bluebell", "#bluebell", Look::Colouring},
    {"game2Screen9TextureAtlas", "tupil_", 2, 190, 240, "Tulip", "🌷", Look::Colouring},
    {"game2Screen9TextureAtlas", "roseSmall_", 1, 90, 90, "Rose", "🌹", Look::Picture},
    {"game2Screen9TextureAtlas", "camomileSmall_", 1, 90, 90, "Camomile", "#daisy", Look::Picture},
    {"game2Screen9TextureAtlas", "poppySmall_", 1, 90, 90, "Poppy", "#poppy", Look::Picture},
    {"game2Screen9TextureAtlas", "sunflowerSmall_", 1, 90, 90, "Sunflower", "🌻", Look::Picture},
    {"game2Screen9TextureAtlas", "cloveSmall_", 1, 90, 90, "Carnation", "#carnation", Look::Picture},
    {"game2Screen9TextureAtlas", "bluebellSmall_", 1, 90, 90, "Bluebell", "#bluebell", Look::Picture},
    {"game2Screen9TextureAtlas", "tupilSmall_", 1, 90, 90, "Tulip", "🌷", Look::Picture},
    // game3Screen1TextureAtlas
    {"game3Screen1TextureAtlas", "forFruit_", 1, 460, 290, "Fruit",
     "#basket @.15,.28,.85,1; "
     "🍎 @.22,.0,.42,.34; "
     "🍐 @.4,.0,.6,.32; "
     "🍌 @.58,.02,.8,.34",
     Look::Picture},
    {"game3Screen1TextureAtlas", "forVeg_", 1, 460, 290, "Vegetables",
     "#basket @.15,.28,.85,1; "
     "🥕 @.22,.0,.42,.34; "
     "🥦 @.4,.0,.6,.32; "
     "🥔 @.58,.02,.8,.34",
     Look::Picture},
    {"game3Screen1TextureAtlas", "fruit_apelsin", 1, 84, 84, "Orange", "🍊", Look::Picture},
    {"game3Screen1TextureAtlas", "fruit_apple", 1, 84, 84, "Apple", "🍎", Look::Picture},
    {"game3Screen1TextureAtlas", "fruit_grusha", 1, 84, 84, "Pear", "🍐", Look::Picture},
    {"game3Screen1TextureAtlas", "fruit_klubnika", 1, 84, 84, "Strawberry", "🍓", Look::Picture},
    {"game3Screen1TextureAtlas", "fruit_lemon", 1, 84, 84, "Lemon", "🍋", Look::Picture},
    {"game3Screen1TextureAtlas", "fruit_persik", 1, 84, 84, "Peach", "🍑", Look::Picture},
    // The plum and the beetroot are narrower than their drawings' boxes, which overhang the region's sides so
    // that they stand as tall as the round fruit around them.
    {"game3Screen1TextureAtlas", "fruit_sliva", 1, 84, 84, "Plum", "#plum @-.1,0,1.1,1", Look::Picture},
    {"game3Screen1TextureAtlas", "fruit_vinograd", 1, 84, 84, "Grapes", "🍇", Look::Picture},
    {"game3Screen1TextureAtlas", "fruit_vishna", 1, 84, 84, "Cherry", "🍒", Look::Picture},
    {"game3Screen1TextureAtlas", "fruit_banan", 1, 84, 84, "Banana", "🍌", Look::Picture},
    {"game3Screen1TextureAtlas", "veg_kabachek", 1, 84, 84, "Courgette", "#courgette", Look::Picture},
    {"game3Screen1TextureAtlas", "veg_kapusta", 1, 84, 84, "Cabbage", "#cabbage", Look::Picture},
    {"game3Screen1TextureAtlas", "veg_kartoshka", 1, 84, 84, "Potato", "🥔", Look::Picture},
    {"game3Screen1TextureAtlas", "veg_luk", 1, 84, 84, "Onion", "🧅", Look::Picture},
    {"game3Screen1TextureAtlas", "veg_morkovka", 1, 84, 84, "Carrot", "🥕", Look::Picture},
    {"game3Screen1TextureAtlas", "veg_ogurec", 1, 84, 84, "Cucumber", "🥒", Look::Picture},
    {"game3Screen1TextureAtlas", "veg_perec", 1, 84, 84, "Pepper", "🫑", Look::Picture},
    {"game3Screen1TextureAtlas", "veg_svekla", 1, 84, 84, "Beetroot", "#beetroot @-.1,0,1.1,1",
     Look::Picture},
    // game3Screen2TextureAtlas
    {"game3Screen2TextureAtlas", "bort_", 2, 205, 165, "Truck body", "#truck-body @0,0,1,1 stretch",
     Look::Place},
    {"game3Screen2TextureAtlas", "kabina_", 2, 220, 165, "Cab", "#truck-cab @0,0,1,1 stretch", Look::Place},
    {"game3Screen2TextureAtlas", "tent_", 2, 205, 60, "Canopy", "#truck-canopy @0,0,1,1 stretch",
     Look::Place},
    {"game3Screen2TextureAtlas", "vihlop_", 2, 80, 30, "Exhaust", "#truck-exhaust @0,0,1,1 stretch",
     Look::Place},
    {"game3Screen2TextureAtlas", "fara_", 2, 40, 40, "Headlight", "#truck-headlight @0,0,1,1 stretch",
     Look::Place},
    {"game3Screen2TextureAtlas", "koleso_", 2, 90, 90, "Wheel", "#truck-wheel @0,0,1,1 stretch", Look::Place},
    {"game3Screen2TextureAtlas", "bortSmall_", 1, 150, 121, "Truck body", "#truck-body @0,0,1,1 stretch",
     Look::Picture},
    {"game3Screen2TextureAtlas", "kabinaSmall_", 1, 176, 132, "Cab", "#truck-cab @0,0,1,1 stretch",
     Look::Picture},
    {"game3Screen2TextureAtlas", "tentSmall_", 1, 164, 48, "Canopy", "#truck-canopy @0,0,1,1 stretch",
     Look::Picture},
    {"game3Screen2TextureAtlas", "vihlopSmall_", 1, 112, 42, "Exhaust", "#truck-exhaust @0,0,1,1 stretch",
     Look::Picture},
    {"game3Screen2TextureAtlas", "faraSmall_", 1, 70, 70, "Headlight", "#truck-headlight @0,0,1,1 stretch",
     Look::Picture},
    {"game3Screen2TextureAtlas", "kolesoSmall_", 1, 72, 72, "Wheel", "#truck-wheel @0,0,1,1 stretch",
     Look::Picture},
    // game3Screen3TextureAtlas
    {"game3Screen3TextureAtlas", "trumpet_", 1, 240, 190, "Trumpet", "🎺", Look::Picture},
    {"game3Screen3TextureAtlas", "flute_", 1, 194, 154, "Flute", "🪈", Look::Picture},
    {"game3Screen3TextureAtlas", "violin_", 1, 240, 190, "Violin", "🎻", Look::Picture},
    {"game3Screen3TextureAtlas", "accordion_", 1, 194, 154, "Accordion", "🪗", Look::Picture},
    {"game3Screen3TextureAtlas", "piano_", 1, 240, 190, "Piano", "🎹", Look::Picture},
    {"game3Screen3TextureAtlas", "drum_", 1, 212, 168, "Drum", "🥁", Look::Picture},
    {"game3Screen3TextureAtlas", "guitar_", 1, 180, 160, "Guitar", "🎸", Look::Picture},
    {"game3Screen3TextureAtlas", "select_", 2, 120, 120, "?", "", Look::Button},
    // game3Screen4TextureAtlas
    {"game3Screen4TextureAtlas", "1_", 1, 240, 170, "Path", "", Look::Path},
    {"game3Screen4TextureAtlas", "2_", 1, 262, 115, "Path", "", Look::Path},
    {"game3Screen4TextureAtlas", "3_", 1, 360, 55, "Path", "", Look::Path},
    {"game3Screen4TextureAtlas", "4_", 1, 55, 100, "Path", "", Look::Path},
    {"game3Screen4TextureAtlas", "5_", 1, 55, 170, "Path", "", Look::Path},
    {"game3Screen4TextureAtlas", "6_", 1, 50, 130, "Path", "", Look::Path},
    {"game3Screen4TextureAtlas", "7_", 1, 50, 125, "Path", "", Look::Path},
    {"game3Screen4TextureAtlas", "8_", 1, 180, 50, "Path", "", Look::Path},
    {"game3Screen4TextureAtlas", "9_", 1, 50, 215, "Path", "", Look::Path},
    {"game3Screen4TextureAtlas", "10_", 1, 86, 50, "Path", "", Look::Path},
    {"game3Screen4TextureAtlas", "11_", 1, 50, 120, "Path", "", Look::Path},
    {"game3Screen4TextureAtlas", "12_", 1, 240, 50, "Path", "", Look::Path},
    {"game3Screen4TextureAtlas", "13_", 1, 50, 120, "Path", "", Look::Path},
    {"game3Screen4TextureAtlas", "14_", 1, 50, 200, "Path", "", Look::Path},
    {"game3Screen4TextureAtlas", "15_", 1, 200, 40, "Path", "", Look::Path},
    {"game3Screen4TextureAtlas", "16_", 1, 120, 50, "Path", "", Look::Path},
    {"game3Screen4TextureAtlas", "17_", 1, 50, 150, "Path", "", Look::Path},
    {"game3Screen4TextureAtlas", "18_", 1, 150, 50, "Path", "", Look::Path},
    {"game3Screen4TextureAtlas", "19_", 1, 50, 160, "Path", "", Look::Path},
    {"game3Screen4TextureAtlas", "20_", 1, 150, 50, "Path", "", Look::Path},
    {"game3Screen4TextureAtlas", "21_", 1, 50, 160, "Path", "", Look::Path},
    {"game3Screen4TextureAtlas", "22_", 1, 160, 50, "Path", "", Look::Path},
    {"game3Screen4TextureAtlas", "23_", 1, 50, 220, "Path", "", Look::Path},
    {"game3Screen4TextureAtlas", "24_", 1, 110, 50, "Path", "", Look::Path},
    {"game3Screen4TextureAtlas", "25_", 1, 110, 50, "Path", "", Look::Path},
    {"game3Screen4TextureAtlas", "26_", 1, 50, 110, "Path", "", Look::Path},
    {"game3Screen4TextureAtlas", "27_", 2, 80, 80, "Exit", "", Look::Exit},
    {"game3Screen4TextureAtlas", "mSmall_", 1, 84, 72, "Mouse", "", Look::Mouse},
    // game3Screen5TextureAtlas
    {"game3Screen5TextureAtlas", "sobaka_", 2, 128, 180, "Dog", "#kennel @0,0,1,.9; 🐕 @.12,.5,.88,1 done",
     Look::Place},
    {"game3Screen5TextureAtlas", "pig_", 2, 128, 180, "Pig", "#sty @0,0,1,.9; 🐖 @.12,.5,.88,1 done",
     Look::Place},
    {"game3Screen5TextureAtlas", "frog_", 2, 128, 180, "Frog", "#pond @0,0,1,.9; 🐸 @.12,.5,.88,1 done",
     Look::Place},
    {"game3Screen5TextureAtlas", "men_", 2, 128, 180, "Man", "🏠 @0,0,1,.9; 👨 @.12,.5,.88,1 done",
     Look::Place},
    {"game3Screen5TextureAtlas", "kon_", 2, 128, 180, "Horse", "#stable @0,0,1,.9; 🐎 @.12,.5,.88,1 done",
     Look::Place},
    {"game3Screen5TextureAtlas", "hen_", 2, 128, 180, "Hen", "#henhouse @0,0,1,.9; 🐔 @.12,.5,.88,1 done",
     Look::Place},
    {"game3Screen5TextureAtlas", "medved_", 2, 128, 180, "Bear", "#den @0,0,1,.9; 🐻 @.12,.5,.88,1 done",
     Look::Place},
    {"game3Screen5TextureAtlas", "sobakaSmall_", 1, 80, 80, "Dog", "🐕", Look::Picture},
    {"game3Screen5TextureAtlas", "pigSmall_", 1, 80, 80, "Pig", "🐖", Look::Picture},
    {"game3Screen5TextureAtlas", "frogSmall_", 1, 80, 80, "Frog", "🐸", Look::Picture},
    {"game3Screen5TextureAtlas", "menSmall_", 1, 80, 80, "Man", "👨", Look::Picture},
    {"game3Screen5TextureAtlas", "konSmall_", 1, 80, 80, "Horse", "🐎", Look::Picture},
    {"game3Screen5TextureAtlas", "henSmall_", 1, 80, 80, "Hen", "🐔", Look::Picture},
    {"game3Screen5TextureAtlas", "medvedSmall_", 1, 80, 80, "Bear", "🐻", Look::Picture},
    // game3Screen6TextureAtlas
    {"game3Screen6TextureAtlas", "bubble_", 1, 380, 250, "", "", Look::Field},
    {"game3Screen6TextureAtlas", "winter1_", 1, 90, 90, "Winter", "☃️", Look::Picture},
    {"game3Screen6TextureAtlas", "spring1_", 1, 90, 90, "Spring", "🌷", Look::Picture},
    {"game3Screen6TextureAtlas", "winter2_", 1, 90, 90, "Winter", "⛸️", Look::Picture},
    {"game3Screen6TextureAtlas", "spring2_", 1, 90, 90, "Spring", "🪺 @0,.3,.6,1; 🐦 @.4,0,1,.7",
     Look::Picture},
    {"game3Screen6TextureAtlas", "summer1_", 1, 90, 90, "Summer", "🏊", Look::Picture},
    {"game3Screen6TextureAtlas", "summer2_", 1, 90, 90, "Summer", "🍓", Look::Picture},
    {"game3Screen6TextureAtlas", "autumn1_", 1, 90, 90, "Autumn", "🍂", Look::Picture},
    {"game3Screen6TextureAtlas", "autumn2_", 1, 90, 90, "Autumn", "☔", Look::Picture},
    // game3Screen7TextureAtlas
    {"game3Screen7TextureAtlas", "kon", 2, 200, 180, "Horse",
     "🐎 @.02,.1,.78,.98; "
     "#hay @.62,.55,.98,.98 done; "
     "❤️ @.74,.02,.96,.26 done",
     Look::Place},
    {"game3Screen7TextureAtlas", "kisa", 2, 200, 180, "Kitty",
     "🐈 @.02,.1,.78,.98; "
     "#milk @.62,.55,.98,.98 done; "
     "❤️ @.74,.02,.96,.26 done",
     Look::Place},
    {"game3Screen7TextureAtlas", "kurica", 2, 200, 180, "Hen",
     "🐔 @.02,.1,.78,.98; "
     "#grain @.62,.55,.98,.98 done; "
     "❤️ @.74,.02,.96,.26 done",
     Look::Place},
    {"game3Screen7TextureAtlas", "pcheli", 2, 200, 180, "Bees",
     "🐝 @.05,.3,.4,.65; "
     "🐝 @.35,.05,.7,.4; "
     "🐝 @.4,.5,.75,.85; "
     "🌼 @.62,.55,.98,.98 done; "
     "❤️ @.74,.02,.96,.26 done",
     Look::Place},
    {"game3Screen7TextureAtlas", "ulitka", 2, 200, 180, "Snail",
     "🐌 @.02,.1,.78,.98; "
     "🥬 @.62,.55,.98,.98 done; "
     "❤️ @.74,.02,.96,.26 done",
     Look::Place},
    {"game3Screen7TextureAtlas", "krolik", 2, 180, 120, "Rabbit",
     "🐇 @.02,.1,.78,.98; "
     "🥕 @.62,.55,.98,.98 done; "
     "❤️ @.74,.02,.96,.26 done",
     Look::Place},
    {"game3Screen7TextureAtlas", "chervi", 2, 160, 120, "Worms",
     "🪱 @.0,.2,.6,.8; "
     "🪱 @.25,.45,.85,1; "
     "🍎 @.62,.55,.98,.98 done; "
     "❤️ @.74,.02,.96,.26 done",
     Look::Place},
    {"game3Screen7TextureAtlas", "koS", 1, 72, 60, "Hay", "#hay", Look::Picture},
    {"game3Screen7TextureAtlas", "kisS", 1, 72, 60, "Milk", "#milk", Look::Picture},
    {"game3Screen7TextureAtlas", "kuricS", 1, 72, 60, "Grain", "#grain", Look::Picture},
    {"game3Screen7TextureAtlas", "pchelS", 1, 72, 60, "Flower", "🌼", Look::Picture},
    {"game3Screen7TextureAtlas", "ulitkS", 1, 72, 60, "Leaf", "🥬", Look::Picture},
    {"game3Screen7TextureAtlas", "kroliS", 1, 72, 60, "Carrot", "🥕", Look::Picture},
    {"game3Screen7TextureAtlas", "chervS", 1, 72, 60, "Apple", "🍎", Look::Picture},
};

}  // namespace

// The rows come in the order they are written, grouped by atlas: elementsTextureAtlas first, then
// the game1, game2 and game3 screens. A caller that wants one atlas has to filter on the atlas
// field, because the span has no marks between the groups. Unlike find, this would show both rows
// if a key were entered twice.
std::span<const ItemDesign> ItemDesigns::all() {
    // The array turns into a span that takes its length from the array's type, so there is no
    // separate count to keep in step when rows are added or removed. The span only points at the
    // table, which has static storage, so it may be kept after the call.
    return kDesigns;
}

// The key is the pair, because a prefix alone is not unique: "1_" is the number one in
// game2Screen5TextureAtlas, the big bear in game2Screen6TextureAtlas and a path piece in
// game3Screen4TextureAtlas. An unknown pair is not an error here; it gives a null pointer, which
// callers must check before use. The title plays no part in the lookup, so it can be reworded
// freely, whereas changing an atlas or prefix changes what callers have to ask for.
const ItemDesign* ItemDesigns::find(std::string_view atlas, std::string_view prefix) {
    // A plain scan from the top, so the rows need no sorting and can stay grouped for reading. The
    // first match ends it: a second row with the same atlas and prefix would never be returned,
    // and edits to it would have no effect on lookups. The cost grows with the table's length, and
    // a key that is absent is compared against each row.
    const auto* found = std::find_if(std::begin(kDesigns), std::end(kDesigns), [&](const ItemDesign& d) {
        // Both texts must match whole and byte for byte; despite its name, prefix is not tested as
        // the beginning of a longer name. In game3Screen7TextureAtlas "kon" and "koS" are found
        // but "ko" is not, and "rose" without its underscore does not find "rose_". Upper and
        // lower case differ, and so do letters of different alphabets that look alike, so a key is
        // best copied from its row rather than typed again.
        return d.atlas == atlas && d.prefix == prefix;
    });
    // The end pointer lies one past the last row and must not be read, so it is turned into null
    // for the caller. Otherwise the result points straight at the row in the table: it is never to
    // be deleted, and two lookups of the same key give the same address.
    return found == std::end(kDesigns) ? nullptr : found;
}

}  // namespace makeassets
