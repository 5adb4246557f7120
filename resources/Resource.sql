-- Schema and seed rows of Resource.db: run once, in one transaction, when the file is missing.
-- Declared types, collations and conflict clauses are what the table code relies on; keep them exact.

CREATE TABLE KOLM_CLIENT (
    OID VARCHAR PRIMARY KEY UNIQUE COLLATE NOCASE,
    NAME VARCHAR UNIQUE COLLATE NOCASE,
    PASSWORD VARCHAR,
    PRIORITY INTEGER,
    ALLOWREPEAT VARCHAR,
    PERMISSIONS VARCHAR,
    EXTRA VARCHAR,
    GROUPID VARCHAR,
    WALLOPTION INTEGER,
    SIGNALOPTION INTEGER,
    MODEOPTION INTEGER,
    PLANOPTION INTEGER,
    MDEVICEOPTION INTEGER
);

-- The creator writes the salted hash of the initial password into PASSWORD; no password is kept here.
INSERT INTO KOLM_CLIENT (OID, NAME, PASSWORD, PRIORITY, ALLOWREPEAT, PERMISSIONS)
VALUES ('KOLM_CLIENT.admin', 'admin', NULL, -1, 'true', '');

CREATE TABLE KOLM_GROUP (
    OID VARCHAR NOT NULL UNIQUE COLLATE NOCASE,
    NAME VARCHAR NOT NULL,
    LEAF VARCHAR NOT NULL,
    GROUPID VARCHAR,
    PRIMARY KEY ( NAME ASC, GROUPID ASC ) ON CONFLICT FAIL
);

-- One root group per resource table. 0xF007 has no root identifier of its own: the type table answers
-- "RT_NOTSUPPORTED" for it.
INSERT INTO KOLM_GROUP (OID, NAME, LEAF, GROUPID) VALUES
    ('KOLM_CLIENT.ROOT.ID', 'KOLM_CLIENT', 'KOLM_CLIENT', ''),
    ('KOLM_SIGNAL.ROOT.ID', 'KOLM_SIGNAL', 'KOLM_SIGNAL', ''),
    ('KOLM_SCENE.ROOT.ID', 'KOLM_SCENE', 'KOLM_SCENE', ''),
    ('KOLM_SCHEME.ROOT.ID', 'KOLM_SCHEME', 'KOLM_SCHEME', ''),
    ('KOLM_SIGNALPOOL.ROOT.ID', 'KOLM_SIGNALPOOL', 'KOLM_SIGNALPOOL', ''),
    ('KOLM_VWALL.ROOT.ID', 'KOLM_VWALL', 'KOLM_VWALL', ''),
    ('KOLM_MATRIX.ROOT.ID', 'KOLM_MATRIX', 'KOLM_MATRIX', ''),
    ('KOLM_MDEVICE.ROOT.ID', 'KOLM_MDEVICE', 'KOLM_MDEVICE', ''),
    ('KOLM_DVS.ROOT.ID', 'KOLM_DVS', 'KOLM_DVS', ''),
    ('KOLM_NDECOLLATOR.ROOT.ID', 'KOLM_NDECOLLATOR', 'KOLM_NDECOLLATOR', ''),
    ('KOLM_DISTRIBUTOR.ROOT.ID', 'KOLM_DISTRIBUTOR', 'KOLM_DISTRIBUTOR', ''),
    ('KOLM_PROCESSOR.ROOT.ID', 'KOLM_PROCESSOR', 'KOLM_PROCESSOR', ''),
    ('KOLM_UNIT.ROOT.ID', 'KOLM_UNIT', 'KOLM_UNIT', ''),
    ('KOLM_PREVIEW.ROOT.ID', 'KOLM_PREVIEW', 'KOLM_PREVIEW', ''),
    ('KOLM_LEDUNIT.ROOT.ID', 'KOLM_LEDUNIT', 'KOLM_LEDUNIT', ''),
    ('KOLM_LABEL_BOX.ROOT.ID', 'KOLM_LABEL_BOX', 'KOLM_LABEL_BOX', ''),
    ('KOLM_MDEVICE_LAYOUT.ROOT.ID', 'KOLM_MDEVICE_LAYOUT', 'KOLM_MDEVICE_LAYOUT', ''),
    ('KOLM_THIRDRESOURCESERVER.ROOT.ID', 'KOLM_THIRDRESOURCESERVER', 'KOLM_THIRDRESOURCESERVER', ''),
    ('KOLM_UNITLOOP.ROOT.ID', 'KOLM_UNITLOOP', 'KOLM_UNITLOOP', ''),
    ('KOLM_UNITINTERFACE.ROOT.ID', 'KOLM_UNITINTERFACE', 'KOLM_UNITINTERFACE', ''),
    ('KOLM_UNITWND.ROOT.ID', 'KOLM_UNITWND', 'KOLM_UNITWND', ''),
    ('KOLM_BHPROCDISTRIBUTOR.ROOT.ID', 'KOLM_BHPROCDISTRIBUTOR', 'KOLM_BHPROCDISTRIBUTOR', ''),
    ('KOLM_BHPROCDISPLAY.ROOT.ID', 'KOLM_BHPROCDISPLAY', 'KOLM_BHPROCDISPLAY', ''),
    ('KOLM_UNITNDECOLLATOR.ROOT.ID', 'KOLM_UNITNDECOLLATOR', 'KOLM_UNITNDECOLLATOR', ''),
    ('RT_NOTSUPPORTED', 'KOLM_BHPROCNDECOLLATOR', 'KOLM_BHPROCNDECOLLATOR', '');

CREATE TABLE KOLM_MDEVICE (
    OID VARCHAR PRIMARY KEY UNIQUE COLLATE NOCASE,
    NAME VARCHAR UNIQUE,
    MODEL VARCHAR,
    CTRLSTRING VARCHAR,
    EXTRA VARCHAR,
    GROUPID VARCHAR
);

CREATE TABLE KOLM_MATRIX (
    OID VARCHAR PRIMARY KEY UNIQUE COLLATE NOCASE,
    NAME VARCHAR UNIQUE,
    MODEL VARCHAR,
    CTRLSTRING VARCHAR,
    EXTRA VARCHAR,
    GROUPID VARCHAR
);

CREATE TABLE KOLM_PREVIEW (
    OID VARCHAR PRIMARY KEY UNIQUE COLLATE NOCASE,
    NAME VARCHAR UNIQUE,
    MODEL VARCHAR,
    CTRLSTRING VARCHAR,
    EXTRA VARCHAR,
    GROUPID VARCHAR
);

CREATE TABLE KOLM_NDECOLLATOR (
    OID VARCHAR PRIMARY KEY UNIQUE COLLATE NOCASE,
    NAME VARCHAR UNIQUE,
    MODEL VARCHAR,
    CTRLSTRING VARCHAR,
    EXTRA VARCHAR,
    GROUPID VARCHAR
);

CREATE TABLE KOLM_DVS (
    OID VARCHAR UNIQUE COLLATE 'NOCASE' PRIMARY KEY,
    NAME VARCHAR UNIQUE,
    MODEL VARCHAR,
    CTRLSTRING VARCHAR,
    EXTRA VARCHAR,
    GROUPID VARCHAR
);

CREATE TABLE KOLM_DISTRIBUTOR (
    OID VARCHAR PRIMARY KEY UNIQUE COLLATE NOCASE,
    NAME VARCHAR UNIQUE,
    MODEL VARCHAR,
    CTRLSTRING VARCHAR,
    EXTRA VARCHAR,
    GROUPID
);

CREATE TABLE KOLM_SCHEME (
    OID VARCHAR PRIMARY KEY UNIQUE COLLATE NOCASE,
    NAME VARCHAR UNIQUE,
    MANUAL VARCHAR,
    REPEAT VARCHAR,
    WEEK VARCHAR,
    SCHEDULE VARCHAR,
    WALL_ID VARCHAR,
    GROUPID VARCHAR
);

CREATE TABLE KOLM_SIGNALPOOL (
    OID VARCHAR COLLATE NOCASE PRIMARY KEY,
    NAME VARCHAR UNIQUE,
    MILLISECONDS INTEGER,
    GROUPID VARCHAR
);

CREATE TABLE XML_UI (
    TYPE VARCHAR COLLATE NOCASE,
    MODEL VARCHAR COLLATE NOCASE,
    XML VARCHAR,
    PRIMARY KEY ( MODEL, TYPE )
);

CREATE TABLE MATRIX_SCRIPT (
    MODEL VARCHAR PRIMARY KEY COLLATE NOCASE,
    SCRIPT VARCHAR
);

-- One switch script per matrix model, in the form that the matrix-script editor saves: the four constants,
-- then make_code with the one-to-one block and the one-to-more block between their marker lines. In the
-- fixed pieces below \t stands for a tab and \r\n for a line break; the blocks are stored as written here.
-- bMore is true exactly when the one-to-more block is not empty.
WITH SEED ( POSITION, MODEL, CMD_DELAY, SWITCH_DELAY, ONE_TO_ONE, ONE_TO_MORE ) AS ( VALUES
    (1, 'AD', 0, 0,
'code += output + "Ma" + input + "#a";',
''),
    (2, 'AiWeiSheng', 100, 0,
'code += "\r" + "G" + fmt(output, "0", 2) + "<" + fmt(input, "0", 2) + "\r";',
''),
    (3, 'AV  SuQianRenFang', 0, 0,
'code += "L1" + fmt(input, "0", 3) + ">" + fmt(output, "0", 3) + "R#";',
''),
    (4, 'BoXinZhiYuan RGB1608', 0, 0,
'check = 0x62 + 0x02 + 0x02 + (output - 1) + (input - 1);
code += mem(0xEB620202) + mem(input - 1) + mem(output - 1) + mem(check);',
''),
    (5, 'ChunZhongKeJi', 0, 0,
'check = 0x96 + 0x00 + 0x01 + 0x04 + 0xA0 + (output - 1) + (input - 1);
if (check == 0x96)
    check = 0x6A;
code += mem(0x96000104A0) + mem(output - 1) + mem(input - 1) + chr(check);',
''),
    (6, 'Creator', 5, 10,
'code += input + "V" + output + ".";',
'code += input + "V";
for (uint o = 0; o < len_output; ++o)
{
    if (o > 0)
        code += ",";
    code += outputs[o];
}
code += ".";'),
    (7, 'Creator RGB1616', 5, 10,
'code += " RGB161601" + fmt(input, "0", 2) + fmt(output, "0", 2) + "ST";',
''),
    (8, 'Cuanbo', 0, 0,
'code += input + "X" + output + ".";',
'code += input + "X";
for (uint o = 0; o < len_output; ++o)
{
    if (o > 0)
        code += "&";
    code += outputs[o];
}
code += ".";'),
    (9, 'Digibird', 0, 0,
'code += input + "," + output + ",V";',
'for (uint o = 0; o < len_output; ++o)
    code += input + "," + outputs[o] + ",";
code += "V";'),
    (10, 'EXTRON', 0, 0,
'code += input + "*" + output + "&";',
'for (uint o = 0; o < len_output; ++o)
    code += input + "*" + outputs[o] + "&" + "\r";'),
    (11, 'HaoDe', 200, 0,
'code += "!1:R" + input + "*" + output + "\r";',
''),
    (12, 'JiaHe', 0, 0,
'code += mem(0xF1) + mem(input - 1) + mem(output + 15);',
''),
    (13, 'JieCheng', 5, 10,
'str = "AS01V" + fmt(output - 1, "0H", 2) + fmt(input - 1, "0H", 2) + "T";
check = 0;
for (uint n = 0; n < str.length(); ++n)
    check ^= ord(str[n]);
code += mem(0x01) + str + fmt(check, "0H", 2) + mem(0x04);',
''),
    (14, 'KARMER VP-82ETH', 500, 10,
'code += chr(0x01) + chr(0x80 + input) + chr(0x80 + output) + chr(0x81);',
''),
    (15, 'KARMER VP-88ETH', 500, 10,
'code += chr(0x01) + chr(0x80 + input) + chr(0x80 + output) + chr(0x83);',
''),
    (16, 'KD2800', 0, 10,
'str = "WRNx" + fmt(output - 1, "0H", 2) + "y" + fmt(input - 1, "0H", 2);
check = 0;
for (uint n = 0; n < str.length(); ++n)
    check ^= ord(str[n]);
code += mem(0x01) + str + fmt(check, "0H", 2) + mem(0x04);',
''),
    (17, 'KeDi 96x96--', 100, 500,
'code += "*" + fmt(input, "0", 2) + "R" + fmt(output, "0", 2) + "#";',
'code += "*" + fmt(input, "0", 2) + "R";
for (uint o = 0; o < len_output; ++o)
{
    if (o > 0)
        code += ",";
    code += fmt(outputs[o], "0", 2);
}
code += "#";'),
    (18, 'KeDi 96x96++', 100, 500,
'code += "*" + fmt(input, "0", 3) + "R" + fmt(output, "0", 3) + "#";',
'code += "*" + fmt(input, "0", 3) + "R";
for (uint o = 0; o < len_output; ++o)
{
    if (o > 0)
        code += ",";
    code += fmt(outputs[o], "0", 3);
}
code += "#";'),
    (19, 'redApple', 0, 0,
'check = 0x96 + 0x00 + 0x01 + 0x04 + 0xA0 + (output - 1) + (input - 1);
if (check == 0x96)
    check = 0x6A;
code += mem(0x96000104A0) + mem(output - 1) + mem(input - 1) + mem(check);',
'const uint8 count = 2 * len_output + 2;
check = 0x96 + 0x01 + 0x01 + 0xA0 + count;
code += mem(0x960101) + chr(count) + chr(0xA0);
for (uint o = 0; o < len_output; ++o)
{
    code += chr(outputs[o] - 1) + chr(input - 1);
    check += (outputs[o] - 1) + (input - 1);
}
if (check == 0x96)
    check = 0x6A;
code += mem(check);'),
    (20, 'ShiTiao', 5, 50,
'code += "A" + fmt(output, "0", 2) + "<" + fmt(input, "0", 2) + "!";',
'code += "A";
for (uint o = 0; o < len_output; ++o)
    code += chr(outputs[o]) + chr(input);
code += "<#";'),
    (21, 'ShiTiao VGA16x8', 0, 0,
'code += fmt(output, "0", 2) + fmt(input, "0", 2) + "C";',
''),
    (22, 'SilMicro', 0, 0,
'code += mem(0x23410304) + chr(output) + chr(input) + mem(0x56FF);',
'code += mem(0x2341) + chr(3 * len_output) + chr(0x04);
for (uint o = 0; o < len_output; ++o)
    code += chr(outputs[o] - 1) + chr(input - 1) + "F";
code += mem(0xFF);'),
    (23, 'Kesta', 5, 50,
'code += input + "*" + output + "!";',
''),
    (24, 'YHT-RGB', 100, 0,
'check = 0x10 + 0x10 + 0xC1 + input + output + 0x02;
code += mem(0xFC1010C102) + chr(input) + chr(output) + chr(check);',
''),
    (25, 'ZhaoKe', 0, 0,
'code += mem(0xFF0031) + chr(input) + chr(output) + chr(0xAA);',
'')
)
INSERT INTO MATRIX_SCRIPT ( MODEL, SCRIPT )
SELECT MODEL,
    'const string sp = ''^-^'';' || char(13, 10)
    || 'const bool bMore = ' || CASE WHEN ONE_TO_MORE = '' THEN 'false' ELSE 'true' END || ';' || char(13, 10)
    || 'const uint nCmdDelay = ' || CMD_DELAY || ';' || char(13, 10)
    || 'const uint nSwitchDelay = ' || SWITCH_DELAY || ';' || char(13, 10)
    || replace(replace(
        '\r\nvoid make_code(const array<uint> &in inputs, const array<array<uint>> &in outputs_array, string &out code)'
        || '\t{\t\tcode = '''';\t\tstring str;\t\tuint8 check = 0; \t\tconst auto len_input = inputs.length();'
        || '\t\tauto len = outputs_array.length();\t\tif (len_input < len)\t\t{\t\t\tlen = len_input;\t\t}'
        || '\t\t\t\tif (!bMore)\t\t{\t\t\tfor (uint i = 0; i < len; ++i)\t\t\t{\t\t\t\tauto input = inputs[i];'
        || '\t\t\t\tauto @outputs = outputs_array[i];\t\t\t\tconst auto len_output = outputs.length();'
        || '\t\t\t\tfor (uint o = 0; o < len_output; ++o)\t\t\t\t{\r\nauto output = outputs[o];'
        || '\r\n{//begin_one_to_one\r\n', '\t', char(9)), '\r\n', char(13, 10))
    || ONE_TO_ONE
    || replace(replace(
        '\r\n}//end_one_to_one'
        || '\r\ncode += sp;\t\t\t\t}\t\t\t}\t\t}\t\telse\t\t{\t\t\tfor (uint i = 0; i < len; ++i)\t\t\t{'
        || '\t\t\t\tauto input = inputs[i];\t\t\t\tauto @outputs = outputs_array[i];'
        || '\r\nconst auto len_output = outputs.length();\r\n'
        || '\r\n{//begin_one_to_more\r\n', '\t', char(9)), '\r\n', char(13, 10))
    || ONE_TO_MORE
    || replace(replace(
        '\r\n}//end_one_to_more'
        || '\r\ncode += sp;\t\t\t}\t\t}\t}\r\n', '\t', char(9)), '\r\n', char(13, 10))
FROM SEED
ORDER BY POSITION;

CREATE TABLE CUSTOM_PIXELDATA (
    OID VARCHAR PRIMARY KEY,
    DATA VARCHAR
);

CREATE TABLE SIGNAL_PARAM_FILE (
    SIGNAL_ID VARCHAR PRIMARY KEY COLLATE NOCASE,
    PARAM_FILE VARCHAR COLLATE NOCASE
);

CREATE TABLE OUTCHANNELPORT (
    OID VARCHAR COLLATE NOCASE,
    CHANNEL INTEGER,
    OUTPUT VARCHAR,
    AVAILABLEINPUT VARCHAR,
    CHANNEL_TYPE VARCHAR COLLATE NOCASE,
    PRIMARY KEY ( OID, CHANNEL, CHANNEL_TYPE ) ON CONFLICT REPLACE
);

CREATE TABLE VWALL_BHPROC_INFO (
    OID VARCHAR COLLATE NOCASE,
    PROC_ID VARCHAR COLLATE NOCASE,
    BEGIN_X INTEGER DEFAULT ( -1 ),
    BEGIN_Y INTEGER DEFAULT ( -1 ),
    END_X INTEGER DEFAULT ( -1 ),
    END_Y INTEGER DEFAULT ( -1 ),
    PRIMARY KEY ( OID, PROC_ID, BEGIN_X, BEGIN_Y, END_X, END_Y ) ON CONFLICT REPLACE
);

-- CUBE_ID is unique on its own: putting a cube into a second wall takes it out of the first.
CREATE TABLE VWALL_UNIT_INFO (
    OID VARCHAR COLLATE NOCASE,
    CUBE_ID VARCHAR UNIQUE ON CONFLICT REPLACE COLLATE NOCASE,
    X INTEGER DEFAULT ( -1 ),
    Y INTEGER DEFAULT ( -1 ),
    PRIMARY KEY ( OID, CUBE_ID ) ON CONFLICT REPLACE
);

CREATE TABLE VWALL_SIGBORADS (
    WALL_ID VARCHAR COLLATE NOCASE,
    PROC_ID VARCHAR COLLATE NOCASE,
    IP VARCHAR,
    SLOT INTEGER,
    CHANNEL INTEGER DEFAULT ( -1 ),
    X INTEGER DEFAULT ( -1 ),
    Y INTEGER DEFAULT ( -1 ),
    BORAD_TYPE VARCHAR,
    PRIMARY KEY ( WALL_ID, PROC_ID, IP, SLOT, CHANNEL, X, Y, BORAD_TYPE ) ON CONFLICT REPLACE
);

CREATE TABLE SIGNALCIRCLELIST (
    OID VARCHAR,
    SIGNAL_ID VARCHAR,
    PRIMARY KEY ( OID, SIGNAL_ID ) ON CONFLICT REPLACE
);

CREATE TABLE BHPROCESSOR_SIGBORADS (
    OID VARCHAR COLLATE NOCASE,
    IP VARCHAR,
    SLOT INTEGER,
    CHANNEL INTEGER DEFAULT ( -1 ),
    X INTEGER DEFAULT ( -1 ),
    Y INTEGER DEFAULT ( -1 ),
    BORAD_TYPE VARCHAR,
    PRIMARY KEY ( OID, IP, SLOT, CHANNEL, X, Y, BORAD_TYPE ) ON CONFLICT REPLACE
);

CREATE TABLE NDECOLLATOR_WINDOW (
    OID VARCHAR COLLATE NOCASE,
    OUTPORT INTEGER,
    INPORT INTEGER,
    [LEFT] INTEGER,
    TOP INTEGER,
    WIDTH INTEGER,
    HEIGHT INTEGER,
    PRIMARY KEY ( OID, OUTPORT, INPORT ) ON CONFLICT REPLACE
);

CREATE TABLE NDECOLLATOR (
    OID VARCHAR COLLATE NOCASE,
    [ROW] INTEGER,
    [COLUMN] INTEGER,
    OUTPORT INTEGER,
    PRIMARY KEY ( OID, OUTPORT ) ON CONFLICT REPLACE
);

CREATE TABLE SCHEME_EVENT (
    OID VARCHAR COLLATE NOCASE,
    TYPE VARCHAR,
    MILLISECONDS INTEGER,
    RESOURCE_ID VARCHAR
);

CREATE TABLE KOLM_PROCESSOR (
    OID VARCHAR PRIMARY KEY UNIQUE COLLATE NOCASE,
    NAME VARCHAR UNIQUE,
    MODEL VARCHAR,
    CTRLSTRING VARCHAR,
    COMMVERSION VARCHAR,
    [ROW] INTEGER DEFAULT ( 0 ),
    [COLUMN] INTEGER DEFAULT ( 0 ),
    WIDTH INTEGER DEFAULT ( 0 ),
    HEIGHT INTEGER DEFAULT ( 0 ),
    BEGIN_X INTEGER DEFAULT ( -1 ),
    BEGIN_Y INTEGER DEFAULT ( -1 ),
    END_X INTEGER DEFAULT ( -1 ),
    END_Y INTEGER DEFAULT ( -1 ),
    GROUPID VARCHAR
);

-- External resource servers without a group go under the signal root, not under their own.
CREATE TABLE KOLM_THIRDRESOURCESERVER (
    OID VARCHAR NOT NULL UNIQUE COLLATE NOCASE,
    NAME VARCHAR NOT NULL UNIQUE ON CONFLICT FAIL,
    MODEL VARCHAR,
    EXTRA VARCHAR,
    GROUPID VARCHAR DEFAULT ( 'KOLM_SIGNAL.ROOT.ID' ),
    PRIMARY KEY ( OID, GROUPID )
);

-- The references of the rights tables are declarations only: foreign keys are never switched on.
CREATE TABLE CLIENT_OPERABLE_RES (
    USERID VARCHAR REFERENCES KOLM_CLIENT ( OID ),
    RESOURCEID VARCHAR,
    RESOURCETYPE VARCHAR,
    PRIMARY KEY ( USERID, RESOURCEID ) ON CONFLICT REPLACE
);

CREATE TABLE CLIENT_OPERABLE_GROUP (
    USERID VARCHAR REFERENCES KOLM_CLIENT ( OID ) ON DELETE RESTRICT,
    GROUPID VARCHAR,
    PRIMARY KEY ( USERID, GROUPID ) ON CONFLICT REPLACE
);

CREATE TABLE KOLM_UNIT (
    OID VARCHAR PRIMARY KEY UNIQUE COLLATE NOCASE,
    NAME VARCHAR,
    MODEL VARCHAR,
    CTRLSTRING VARCHAR,
    [ROW] INTEGER DEFAULT ( 0 ),
    [COLUMN] INTEGER DEFAULT ( 0 ),
    WIDTH INTEGER DEFAULT ( 0 ),
    HEIGHT INTEGER DEFAULT ( 0 ),
    X INTEGER DEFAULT ( -1 ),
    Y INTEGER DEFAULT ( -1 ),
    EXTRA VARCHAR,
    GROUPID VARCHAR,
    ENGINEMODEL VARCHAR,
    ENGINEMCUVER VARCHAR,
    ENGINEFPGAVER VARCHAR,
    ENGINEFLASHVER VARCHAR
);

CREATE TABLE CLIENT_VWALL_RES (
    USERID VARCHAR REFERENCES KOLM_CLIENT ( OID ) ON DELETE RESTRICT,
    WALLID VARCHAR,
    START_COLUMN VARCHAR,
    START_ROW INTEGER,
    END_COLUMN INTEGER,
    END_ROW INTEGER,
    PRIMARY KEY ( USERID, WALLID, START_COLUMN, START_ROW, END_COLUMN, END_ROW ) ON CONFLICT REPLACE
);

CREATE TABLE KOLM_MODE_SUBWALL (
    OID VARCHAR COLLATE NOCASE,
    WALL_ID VARCHAR,
    DESKTOP_MODE VARCHAR,
    CLOSED_DESKTOP_MODE INTEGER DEFAULT ( 0 ),
    CLOSED_WND_TYPE VARCHAR,
    CLEAR_AREA VARCHAR,
    CUBE_DESKTOP_MODE VARCHAR
);

CREATE TABLE PARAM_TABLE (
    PARAM_FILE VARCHAR COLLATE NOCASE,
    DEVICE_ID VARCHAR COLLATE NOCASE,
    DEVICE_TYPE VARCHAR COLLATE NOCASE,
    CHANNEL INTEGER,
    SIGNAL_OUTPUT VARCHAR COLLATE NOCASE,
    PARAM_XML VARCHAR,
    MODEL VARCHAR COLLATE NOCASE,
    PRIMARY KEY ( PARAM_FILE, DEVICE_ID, DEVICE_TYPE, CHANNEL, SIGNAL_OUTPUT, MODEL )
);

CREATE TABLE KOLM_VWALL (
    OID VARCHAR PRIMARY KEY UNIQUE COLLATE NOCASE,
    NAME VARCHAR UNIQUE,
    [ROW] INTEGER DEFAULT ( 0 ),
    [COLUMN] INTEGER DEFAULT ( 0 ),
    WIDTH VARCHAR DEFAULT ( 0 ),
    HEIGHT INTEGER DEFAULT ( 0 ),
    GROUPID VARCHAR,
    SYNC_X INTEGER DEFAULT ( -1 ),
    SYNC_Y INTEGER DEFAULT ( -1 ),
    WHOLEWIDTH INTEGER,
    WHOLEHEIGHT INTEGER
);

CREATE TABLE SCENE_WINDOW (
    OID VARCHAR COLLATE NOCASE,
    PARAM_FILE VARCHAR,
    GROUP_ID VARCHAR,
    WINDOW_TYPE VARCHAR,
    [LEFT] INTEGER,
    TOP INTEGER,
    WIDTH INTEGER,
    HEIGHT INTEGER,
    DESKTOP_TYPE INTEGER,
    Z_ORDER INTEGER,
    LOOP INTEGER,
    CUBE INTEGER,
    SPATH_ROAD VARCHAR,
    WALL_ID VARCHAR,
    PRIMARY KEY ( OID, WINDOW_TYPE, [LEFT], TOP, WIDTH, HEIGHT, DESKTOP_TYPE, Z_ORDER, WALL_ID ) ON CONFLICT REPLACE
);

CREATE TABLE KOLM_LABEL_BOX (
    OID VARCHAR PRIMARY KEY UNIQUE COLLATE NOCASE,
    NAME VARCHAR UNIQUE,
    MODEL VARCHAR,
    CTRLSTRING VARCHAR,
    EXTRA VARCHAR,
    GROUPID VARCHAR
);

CREATE TABLE MDEVICE_POSITION (
    OID VARCHAR COLLATE NOCASE,
    DEV_ID VARCHAR COLLATE NOCASE,
    BEGIN_X INTEGER DEFAULT ( -1 ),
    BEGIN_Y INTEGER DEFAULT ( -1 ),
    END_X INTEGER DEFAULT ( -1 ),
    END_Y INTEGER DEFAULT ( -1 ),
    PRIMARY KEY ( OID, DEV_ID, BEGIN_X, BEGIN_Y, END_X, END_Y ) ON CONFLICT REPLACE
);

CREATE TABLE KOLM_MDEVICE_LAYOUT (
    OID VARCHAR NOT NULL UNIQUE COLLATE NOCASE,
    NAME VARCHAR NOT NULL UNIQUE ON CONFLICT FAIL,
    [ROW] INTEGER DEFAULT ( 1 ),
    [COLUMN] INTEGER DEFAULT ( 1 ),
    GROUPID VARCHAR DEFAULT ( 'KOLM_MDEVICE_LAYOUT.ROOT.ID' ),
    PRIMARY KEY ( OID, GROUPID )
);

CREATE TABLE KOLM_SIGNAL (
    OID VARCHAR NOT NULL UNIQUE COLLATE NOCASE,
    NAME VARCHAR NOT NULL UNIQUE ON CONFLICT FAIL,
    OUTPUT VARCHAR COLLATE NOCASE,
    MODEL VARCHAR,
    EXTRA VARCHAR,
    GROUPID VARCHAR DEFAULT ( 'KOLM_SIGNAL.ROOT.ID' ),
    ATTACHAUDIO VARCHAR DEFAULT ( 'false' ),
    SOUNDCHANNELS INTEGER DEFAULT ( 0 ),
    PRIMARY KEY ( OID, GROUPID )
);

CREATE TABLE KOLM_SCENE (
    OID VARCHAR PRIMARY KEY UNIQUE COLLATE NOCASE,
    NAME VARCHAR UNIQUE,
    WALL_ID VARCHAR,
    DESKTOP_MODE VARCHAR,
    CLOSED_DESKTOP_MODE INTEGER DEFAULT ( 0 ),
    CLOSED_WND_TYPE VARCHAR,
    CLEAR_AREA VARCHAR,
    CUBE_DESKTOP_MODE VARCHAR,
    EXTRA VARCHAR,
    GROUPID VARCHAR,
    MDEVICE_VIDEO_CLOSE VARCHAR,
    MDEVICE_AUDIO_CLOSE VARCHAR
);

CREATE TABLE INCHANNELPORT (
    OID VARCHAR COLLATE NOCASE,
    CHANNEL INTEGER,
    HEADWATER_OID VARCHAR,
    HEADWATER_TYPE VARCHAR,
    HEADWATER_CHANNEL INTEGER DEFAULT ( -1 ),
    OUTPUT VARCHAR,
    [DESC] VARCHAR,
    OUTPUTCOUNT INTEGER DEFAULT ( 1 ),
    PRIMARY KEY ( OID, CHANNEL, HEADWATER_OID, HEADWATER_TYPE, HEADWATER_CHANNEL ) ON CONFLICT REPLACE
);

CREATE INDEX idx_RT_GROUP ON KOLM_GROUP ( OID );
CREATE INDEX idx_XML_UI ON XML_UI ( MODEL, TYPE );
CREATE INDEX idx_MATRIX_SCRIPT ON MATRIX_SCRIPT ( MODEL );
CREATE INDEX idx_CUSTOM_DATA ON CUSTOM_PIXELDATA ( OID );
CREATE INDEX idx_SIGNAL_PARAM_FILE ON SIGNAL_PARAM_FILE ( SIGNAL_ID );
CREATE INDEX idx_RT_PROCESSOR ON KOLM_PROCESSOR ( OID );
CREATE INDEX idx_RT_CUBE ON KOLM_UNIT ( OID );
CREATE INDEX idx_PARAM_TABLE ON PARAM_TABLE ( PARAM_FILE, DEVICE_ID, DEVICE_TYPE, CHANNEL, SIGNAL_OUTPUT );
